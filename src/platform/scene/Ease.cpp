/*
 * Maps a tween's progress from 0..1 onto a curve that starts at 0 and ends at 1, though the Back
 * curves leave that range on the way.
 */
#include "platform/scene/Tween.h"

namespace kd {
namespace {

// A fall and three rebounds, each a quarter as high as the one before, all on the same parabola.
float Bounce(float t) {
    constexpr float Fall = 1 / 2.75f;
    // Both peakAt and x are in units of Fall. The second arc peaks at 1.5 with height 0.25, so it
    // touches 1 at 1 and 2, where its neighbours meet it.
    const auto arc = [t](float peakAt, float height) {
        const float x = t / Fall - peakAt;
        return 1 - height + x * x;
    };
    if (t < Fall) return arc(0, 1);
    if (t < 2 * Fall) return arc(1.5f, 0.25f);
    if (t < 2.5f * Fall) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

// Dips a tenth below zero before it rises.
float Back(float t) {
    constexpr float Overshoot = 1.70158f;
    // The lowest point is near t = 0.42, and t = 1 gives exactly Overshoot + 1 - Overshoot = 1.
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

}  // namespace

float Eased(Ease ease, float t) {
    // Makes the ends exact: OutExpo alone would stop at 1 - 1/1024.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::OutQuart: return 1 - rest * rest * rest * rest;
        case Ease::OutExpo: return 1 - std::exp2(-10 * t);
        case Ease::InOutExpo: return t < 0.5f ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(rest);
        case Ease::OutBounce: return Bounce(t);
        case Ease::InOutBounce: return t < 0.5f ? (1 - Bounce(1 - 2 * t)) / 2 : (1 + Bounce(2 * t - 1)) / 2;
    }
    return t;
}

}  // namespace kd
