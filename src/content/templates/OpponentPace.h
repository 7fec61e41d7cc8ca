#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

/// Tunes a computer rider for this race by the level and by the bike that it was given: of two bikes of a class, the
/// one with the higher top speed is ridden a little faster, wherever it starts.
void SetOpponentPace(SceneObject& bike, int catalogueIndex);
/// The pace of the first cup's riders, which the catch-up moves about the player.
void AddOpponentProgression(SceneObject& object);

}  // namespace kd
