#pragma once

#include "platform/scene/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace kd::tween {

Tween AnchoredMove(Component& owner, RectTransform& target, Vec2 position, float seconds);
Tween AnchoredMoveX(Component& owner, RectTransform& target, float x, float seconds);
Tween AnchoredMoveY(Component& owner, RectTransform& target, float y, float seconds);
Tween Fill(Component& owner, Image& target, float amount, float seconds);
Tween Fade(Component& owner, Graphic& target, float alpha, float seconds);
Tween Fade(Component& owner, CanvasGroup& target, float alpha, float seconds);
Tween Tint(Component& owner, Graphic& target, Color color, float seconds);

}  // namespace kd::tween
