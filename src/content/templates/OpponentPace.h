#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

/// Tunes the computer rider that is next onto the grid for this race. The further back it starts, the slower it is,
/// so that the player, who starts last, works through the field one by one.
void SetOpponentPace(SceneObject& bike);
/// The pace of the first cup's riders, who wait for the player and catch up again.
void AddOpponentProgression(SceneObject& object);

}  // namespace kd
