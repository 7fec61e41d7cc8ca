/*
 * Fills in the anchor fields for the common placements, and answers questions of size by asking
 * PlaceWidget at each call, with nothing cached here.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/WidgetTree.h"

namespace kd {

void RectTransform::Place(Vec2 point, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = offset;
    sizeDelta = size;
}

void RectTransform::Stretch(Edges margins) {
    anchorMin = anchor::BottomLeft;
    anchorMax = anchor::TopRight;
    pivot = anchor::Center;
    // The pivot is in the middle, so unequal margins move it by half their difference: left 30 and
    // right 10 shift it 10 to the right.
    anchoredPosition = Vec2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f;
    sizeDelta = -Vec2(margins.left + margins.right, margins.bottom + margins.top);
}

Vec2 RectTransform::Size() const {
    return PlaceWidget(Object()).size;
}

Rect RectTransform::ScreenRect() const {
    return PlaceWidget(Object()).ScreenRect();
}

RectTransform& AddRect(SceneObject& parent, std::string name) {
    auto& rect = parent.AddChild(std::move(name)).Add<RectTransform>();
    rect.Stretch();
    return rect;
}

}  // namespace kd
