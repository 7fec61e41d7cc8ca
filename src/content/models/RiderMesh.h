#pragma once

#include "content/models/ModelDetail.h"
#include "platform/render/MeshData.h"

namespace kd {

/// The rider at rest, skinned to RiderBones and mapped for any skin.
MeshData SculptRider(Detail detail);

}  // namespace kd
