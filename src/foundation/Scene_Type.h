#pragma once

#include "platform/core/Enum.h"

namespace kd {

/// The value is the scene's build index, and the name is the scene's name.
KD_ENUM(Scene_Type, PreSplash = 0, Splash = 1, New_UI = 2, Tarmix_Gameplay = 3, Tarmix_New_Garage = 4, Menu = 25);

}  // namespace kd
