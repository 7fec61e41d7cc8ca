#pragma once

#include "platform/scene/Layers.h"

namespace kd::layers {

inline constexpr Layer Player{1};
inline constexpr Layer AIPlayer{2};
inline constexpr Layer NeutralCollision{3};
inline constexpr Layer Fence{4};
/// Trigger volumes along the track.
inline constexpr Layer Zone{5};
inline constexpr Layer Ragdoll{6};
/// Seen by the mini-map's camera only.
inline constexpr Layer MiniMap{7};

}  // namespace kd::layers
