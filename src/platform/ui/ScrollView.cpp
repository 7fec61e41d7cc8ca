/*
 * Scrolls by moving the content's anchored position, which itself is the record of the offset.
 * OnPointer moves it at once and sums the distance; OnFrame turns that sum into a speed while
 * pressed, and coasts on it after the release.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/WidgetTree.h"

namespace kd {
namespace {

constexpr float CoastDrag = 4;      // a second
constexpr float RestingSpeed = 20;  // units a second

}  // namespace

float ScrollView::Offset() const {
    // Going forward moves the content up, which is positive y, but left, which is negative x.
    return vertical ? content->anchoredPosition.y : -content->anchoredPosition.x;
}

float ScrollView::Range() const {
    return std::max(0.0f, (content->Size() - PlaceWidget(Object()).size)[vertical]);
}

float ScrollView::Progress() const {
    return InverseLerp(0, Range(), Offset());
}

void ScrollView::SetProgress(float progress) {
    // Otherwise leftover coasting would carry the content away from the place just set.
    velocity_ = 0;
    ScrollBy(progress * Range() - Offset());
}

void ScrollView::ScrollBy(float distance) {
    const float offset = Clamp(Offset() + distance, 0, Range());
    content->anchoredPosition[vertical] = vertical ? offset : -offset;
}

void ScrollView::ScrollTo(const SceneObject& descendant) {
    const PlacedWidget view = PlaceWidget(Object());
    const Vec2 away = view.FromScreen(descendant.Get<RectTransform>().ScreenRect().Center()) - view.size / 2.0f;
    velocity_ = 0;
    ScrollBy(vertical ? -away.y : away.x);
}

void ScrollView::OnPointer(const Pointer& pointer) {
    const float distance = vertical ? pointer.delta.y : -pointer.delta.x;
    dragged_ += distance;
    ScrollBy(distance);
}

void ScrollView::OnFrame() {
    const float dt = Time::UnscaledDelta();
    if (IsPressed() && dt > 0) {
        // Averaging evens out jerky input, and a finger that rests before lifting loses its speed.
        velocity_ = Lerp(velocity_, dragged_ / dt, 0.5f);
    } else if (std::abs(velocity_) > RestingSpeed) {
        ScrollBy(velocity_ * dt);
        // The exponential makes the speed decay alike at different frame rates.
        velocity_ *= std::exp(-CoastDrag * dt);
    }
    dragged_ = 0;
}

}  // namespace kd
