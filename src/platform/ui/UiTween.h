/*
 * Declares tweens that take a widget's anchored position or an image's fill amount to an end value
 * within `seconds`.
 */
#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace kd::tween {

Tween AnchoredMove(Component& owner, RectTransform& target, Vec2 position, float seconds);
Tween AnchoredMoveX(Component& owner, RectTransform& target, float x, float seconds);
Tween Fill(Component& owner, Image& target, float amount, float seconds);

}  // namespace kd::tween
