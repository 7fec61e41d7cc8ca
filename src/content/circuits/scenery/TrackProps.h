#pragma once

#include "content/circuits/Circuit.h"
#include "platform/scene/SceneObject.h"

namespace kd {
class WorldSprite;
}

// The looks of the things on a track that move, switch, or belong to one direction.

namespace kd::circuits {

inline const Vec2 BoostPadSize{4.5f, 13};  // across and along
inline constexpr Color ArrowColor = Color::Hex(0x8fecff);
/// The underside of the start gantry, from which the banners hang.
inline constexpr float GantryClearance = 7;

enum class PodiumStyle { Steps, Drums };
/// Where the riders stand, the winner first. The podium faces -z.
inline const std::array<Vec3, 3> PodiumPlaces{{{0, 0.95f, 0}, {-1.55f, 0.7f, 0}, {1.55f, 0.5f, 0}}};

void AddBoostPadLooks(SceneObject& pad);
WorldSprite& AddArrow(SceneObject& parent, Quat facing);
/// On an object that stands on the start line and faces down the road.
void AddGridBoxes(SceneObject& startLine);

void AddStartBanner(SceneObject& pole);
void AddFinishBanner(SceneObject& pole);
// A flag on each fence.
SceneObject& AddStartFlags(SceneObject& parent, float fenceOffset);
SceneObject& AddFinishFlags(SceneObject& parent, float fenceOffset);

void AddPodiumLooks(SceneObject& model, PodiumStyle style, Color accent);

/// The course as the mini-map's camera sees it.
void AddMapLine(SceneObject& parent, const CircuitPtr& circuit);

}  // namespace kd::circuits
