#pragma once

#include "platform/animation/AnimationSet.h"

/// The rider's animation sets. Those on a bike are in the frame of its model; the others stand on the origin.
namespace kd::riderAnimations {

AnimationSetPtr Riding();
/// Fidgeting on the grid, by the triggers "1" to "7".
AnimationSetPtr OnTheGrid();
AnimationSetPtr InTheMenu();
/// "Champion", "RunnerUp" and "Third".
AnimationSetPtr OnThePodium();

}  // namespace kd::riderAnimations
