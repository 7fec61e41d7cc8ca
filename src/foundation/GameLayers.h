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
/// The riders' knee triggers, which meet the ground and nothing else.
inline constexpr Layer Knee{12};
/// Drawn over the race by the race camera's second camera.
inline constexpr Layer CameraEffects{13};
/// Trigger volumes that the player passes through unnoticed.
inline constexpr Layer OpponentZone{14};

}  // namespace kd::layers

namespace kd::tags {

inline constexpr const char* Player = "Player";
inline constexpr const char* AIPlayer = "AIPlayer";
inline constexpr const char* Fence = "Fence";
inline constexpr const char* Finish = "Finish";

// What the ground is made of. Grass and sand slow a bike down.
inline constexpr const char* Road = "street";
inline constexpr const char* Grass = "grass";
inline constexpr const char* Sand = "sand";
inline constexpr const char* Kerb = "kerb";

}  // namespace kd::tags
