#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/scene/SceneObject.h"

namespace kd {

/// A cup's trophy, 0.7 to 0.9 m tall and the grander the higher the cup. It stands on the origin and faces -z.
Template Trophy(CategoryClass cup);

}  // namespace kd
