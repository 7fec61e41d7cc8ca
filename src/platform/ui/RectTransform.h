#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Distances inwards from the four edges of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
    static constexpr Edges Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }
};

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline const Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// Where a widget lies in its parent, in canvas units with y up. An object without one fills its parent.
/// The object's local scale and rotation about z apply round the pivot. Its local position is a further offset that
/// is meant for animations and rests at zero: place a widget with `anchoredPosition`.
/// Nothing is laid out until it is drawn, touched or measured, so the fields may be changed freely.
class RectTransform : public Component {
public:
    /// Shares of the parent's rectangle.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// Of the pivot, from the same share of the anchors' rectangle.
    Vec2 anchoredPosition{0};
    /// The size beyond that of the anchors' rectangle.
    Vec2 sizeDelta{100};
    /// Takes the size of the object's text or layout along that axis.
    bool fitWidth = false, fitHeight = false;
    /// In a row or column: its share of the room that is left over.
    float flex = 0;
    /// Keeps to its anchors although the parent has a layout.
    bool ignoreLayout = false;
    /// Covers the whole screen whatever the parent and the screen inset: for backdrops.
    bool coversScreen = false;

    /// Puts the same point of the widget at `offset` from this point of the parent.
    void Place(Vec2 point, Vec2 offset, Vec2 size);
    /// Fills the parent but for the margins.
    void Stretch(Edges margins = {});

    /// As laid out now, before its scale.
    Vec2 Size() const;
    /// In pixels from the top left.
    Rect ScreenRect() const;
};

/// A child with a RectTransform that fills its parent.
RectTransform& AddRect(SceneObject& parent, std::string name);

}  // namespace kd
