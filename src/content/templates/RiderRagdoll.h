#pragma once

#include <vector>

#include "content/models/RiderModel.h"

namespace kd {

/// Gives a rider's bones the bodies, colliders and joints of a ragdoll, which passes through `bike`.
/// Returns the bones that have them.
std::vector<Ref<SceneObject>> AddRagdoll(const RiderModel& rider, SceneObject& bike);

}  // namespace kd
