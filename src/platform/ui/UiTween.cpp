#include "platform/ui/UiTween.h"

namespace kd::tween {
namespace {

/// Moves the plain field of `target` that `field` gives a reference to.
template <class Target, class Field, class T>
Tween Member(Component& owner, Target& target, Field field, T end, float seconds) {
    const auto set = [field](Target& subject, T value) { std::invoke(field, subject) = value; };
    return Property(owner, target, field, set, end, seconds);
}

Tween AnchoredMoveAlong(int axis, Component& owner, RectTransform& target, float end, float seconds) {
    return Member(
        owner, target, [axis](RectTransform& rect) -> float& { return rect.anchoredPosition[axis]; }, end, seconds);
}

}  // namespace

Tween AnchoredMove(Component& owner, RectTransform& target, Vec2 position, float seconds) {
    return Member(owner, target, &RectTransform::anchoredPosition, position, seconds);
}

Tween AnchoredMoveX(Component& owner, RectTransform& target, float x, float seconds) {
    return AnchoredMoveAlong(0, owner, target, x, seconds);
}

Tween AnchoredMoveY(Component& owner, RectTransform& target, float y, float seconds) {
    return AnchoredMoveAlong(1, owner, target, y, seconds);
}

Tween Fill(Component& owner, Image& target, float amount, float seconds) {
    return Member(owner, target, &Image::fillAmount, amount, seconds);
}

Tween Fade(Component& owner, Graphic& target, float alpha, float seconds) {
    return Member(
        owner, target, [](Graphic& graphic) -> float& { return graphic.color.a; }, alpha, seconds);
}

Tween Fade(Component& owner, CanvasGroup& target, float alpha, float seconds) {
    return Member(owner, target, &CanvasGroup::alpha, alpha, seconds);
}

Tween Tint(Component& owner, Graphic& target, Color color, float seconds) {
    return Member(owner, target, &Graphic::color, color, seconds);
}

}  // namespace kd::tween
