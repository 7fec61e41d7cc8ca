#pragma once

#include <span>

#include "platform/ui/RectTransform.h"

namespace kd {

/// Places its object's active children, in their order, while it is enabled.
class Layout : public Component {
public:
    /// A child as the layout sees it.
    struct Item {
        Vec2 size{0};
        float flex = 0;
        /// Its anchors are apart along this axis.
        glm::bvec2 stretches{false};
        /// Gives way when a row is too short.
        bool shrinks = false;
    };

    Edges padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = anchor::Center;

    /// The room that the items need, given the width at hand.
    virtual Vec2 Measure(std::span<const Item> items, float width) const = 0;
    virtual std::vector<Rect> Arrange(std::span<const Item> items, Vec2 size) const = 0;
};

/// A row from the left or a column from the top. A child whose anchors are apart across the line fills it that way.
class LineLayout : public Layout {
public:
    bool vertical = false;
    float spacing = 0;

    Vec2 Measure(std::span<const Item> items, float width) const override;
    std::vector<Rect> Arrange(std::span<const Item> items, Vec2 size) const override;
};

/// Equal cells, row by row from the top left.
class GridLayout : public Layout {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// 0 for as many as fit.
    int columns = 0;

    Vec2 Measure(std::span<const Item> items, float width) const override;
    std::vector<Rect> Arrange(std::span<const Item> items, Vec2 size) const override;

private:
    int ColumnsFor(int count, float width) const;
};

}  // namespace kd
