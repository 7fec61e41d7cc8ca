#pragma once

#include "platform/scene/Scene.h"

namespace kd {

/// The showroom, with every screen of the menu over it.
void BuildMenuScene(Scene& scene);

}  // namespace kd
