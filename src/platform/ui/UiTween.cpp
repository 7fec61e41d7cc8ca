/*
 * Builds tweens for single interface fields: each function picks a field, and Member adds the
 * setter that Property needs.
 */
#include "platform/ui/UiTween.h"

namespace kd::tween {
namespace {

/// Moves the plain field of `target` that `field` gives a reference to.
template <class Target, class Field, class T>
Tween Member(Component& owner, Target& target, Field field, T end, float seconds) {
    // std::invoke accepts a member pointer as well as a callable that returns a reference.
    const auto set = [field](Target& subject, T value) { std::invoke(field, subject) = value; };
    return Property(owner, target, field, set, end, seconds);
}

}  // namespace

Tween AnchoredMove(Component& owner, RectTransform& target, Vec2 position, float seconds) {
    return Member(owner, target, &RectTransform::anchoredPosition, position, seconds);
}

Tween AnchoredMoveX(Component& owner, RectTransform& target, float x, float seconds) {
    // Only x is written, so y stays free to change meanwhile.
    return Member(
        owner, target, [](RectTransform& rect) -> float& { return rect.anchoredPosition.x; }, x, seconds);
}

Tween Fill(Component& owner, Image& target, float amount, float seconds) {
    return Member(owner, target, &Image::fillAmount, amount, seconds);
}

}  // namespace kd::tween
