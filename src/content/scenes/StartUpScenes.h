#pragma once

#include "platform/scene/Scene.h"

namespace kd {

/// The game's name drops in.
void BuildPreSplashScene(Scene& scene);
/// Starts the services that last for the whole run, and moves on to the menu.
void BuildSplashScene(Scene& scene);

}  // namespace kd
