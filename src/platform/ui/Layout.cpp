/*
 * Computes the room and the frames of a row, a column or a grid from the sizes of its items.
 * Measure adds up what items, gaps and padding need; Arrange takes the size really given and
 * returns one frame per item in the same order. Offsets run right and down from the top left until
 * FromTopLeft turns them into frames with y up.
 */
#include "platform/ui/Layout.h"

namespace kd {
namespace {

Vec2 Total(Edges padding) {
    return {padding.left + padding.right, padding.top + padding.bottom};
}

/// The frame of `size` whose top left corner lies at `offset`, right and down, from that of a parent of `height`.
Rect FromTopLeft(Vec2 offset, Vec2 size, float height) {
    return {offset.x, height - offset.y - size.y, size.x, size.y};
}

/// An alignment as shares of the spare room to the left and above.
Vec2 Lead(Vec2 alignment) {
    // Alignment has y up but offsets run down: a top alignment, y = 1, leaves 0 above.
    return {alignment.x, 1 - alignment.y};
}

}  // namespace

Vec2 LineLayout::Measure(std::span<const Item> items, float) const {
    // Used as indices into a Vec2: a row has along = 0 (x) and across = 1 (y).
    const int along = vertical, across = !vertical;
    Vec2 size(0);
    for (const Item& item : items) {
        size[along] += item.size[along];
        size[across] = std::max(size[across], item.size[across]);
    }
    if (!items.empty()) size[along] += spacing * float(items.size() - 1);
    return size + Total(padding);
}

std::vector<Rect> LineLayout::Arrange(std::span<const Item> items, Vec2 size) const {
    const int along = vertical, across = !vertical;
    const Vec2 room = size - Total(padding), lead = Lead(alignment);

    // The loop takes off one spacing per item although n items have n - 1 gaps, so one is added
    // first. Room 100, spacing 10, two items of 30: 110 - 40 - 40 = 30 spare.
    float spare = room[along] + spacing, flex = 0, shrinkable = 0;
    for (const Item& item : items) {
        spare -= spacing + (item.flex > 0 ? 0 : item.size[along]);
        flex += item.flex;
        if (item.shrinks && item.flex <= 0 && !vertical) shrinkable += item.size.x;
    }
    // The shrinking items share the shortfall in proportion to their widths: 20 short with 80
    // shrinkable gives 0.75. At 0 they vanish and the rest still overflows.
    const float shrink = spare < 0 && shrinkable > 0 ? std::max(0.0f, 1 + spare / shrinkable) : 1;
    spare = std::max(spare, 0.0f);

    std::vector<Rect> frames;
    // Flexible items use up the spare room, leaving nothing to align.
    float pen = flex > 0 ? 0 : spare * lead[along];
    for (const Item& item : items) {
        Vec2 extent = item.size, offset(0);
        if (item.shrinks) extent.x = vertical ? std::min(extent.x, room.x) : extent.x * shrink;
        if (item.flex > 0) extent[along] = spare * item.flex / flex;
        if (item.stretches[across]) extent[across] = room[across];
        offset[along] = pen;
        offset[across] = (room[across] - extent[across]) * lead[across];
        frames.push_back(FromTopLeft(offset + Vec2(padding.left, padding.top), extent, size.y));
        pen += extent[along] + spacing;
    }
    return frames;
}

int GridLayout::ColumnsFor(int count, float width) const {
    if (columns > 0) return columns;
    // n columns have n - 1 gaps, hence the extra spacing: 320 wide, cells of 100, gaps of 10 give
    // 330 / 110 = 3.
    const float fitting = (width - Total(padding).x + spacing.x) / (cellSize.x + spacing.x);
    // The small addition keeps a rounding error from losing a column. At least 1, because callers
    // divide by it.
    return std::max(1, int(std::min(fitting + 0.001f, float(count))));
}

Vec2 GridLayout::Measure(std::span<const Item> items, float width) const {
    const int count = int(items.size()), across = ColumnsFor(count, width);
    // Rows are rounded up: 7 items in 3 columns make (7 + 2) / 3 = 3.
    const Vec2 cells(std::min(count, across), (count + across - 1) / across);
    // Without items the subtraction would leave minus one spacing, so it stops at 0.
    return glm::max(cells * (cellSize + spacing) - spacing, 0.0f) + Total(padding);
}

std::vector<Rect> GridLayout::Arrange(std::span<const Item> items, Vec2 size) const {
    const int count = int(items.size()), across = ColumnsFor(count, size.x);
    const Vec2 spare = glm::max(size - Measure(items, size.x), 0.0f);
    const Vec2 origin = Vec2(padding.left, padding.top) + spare * Lead(alignment);
    std::vector<Rect> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(FromTopLeft(origin + Vec2(i % across, i / across) * (cellSize + spacing), cellSize, size.y));
    }
    return frames;
}

}  // namespace kd
