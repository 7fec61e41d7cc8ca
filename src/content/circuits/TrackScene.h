#pragma once

#include "foundation/data/GameEnums.h"

namespace kd {
class Scene;
}

namespace kd::circuits {

/// Puts "Track0" to "Track9" in the build list, from `firstBuildIndex` on, and reads their files.
void RegisterTrackScenes(int firstBuildIndex);

/// All that a race needs of a circuit, for both directions. The scenery is not made until it is first drawn.
void BuildTrackScene(Scene& scene, TrackNames track);

}  // namespace kd::circuits
