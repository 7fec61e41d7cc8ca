#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

namespace kd {

/// Places, numbered from 0, sorted into squares of ground across x and z. Each square lists the places whose areas
/// meet it in the order of their numbers, and a search gives those of an area in that order, each once: so an index
/// built on it can give what a walk of a tree would, in the tree's order.
class GroundGrid {
public:
    /// From the lowest x and z to the highest.
    struct Area {
        Vec2 low, high;
    };

    /// Covers `bounds` with squares of at least `leastSide`, a few places to each. `areaOf(place)` gives a place's
    /// area, or nothing for one that no square holds.
    template <class AreaOf>
    void Lay(Area bounds, std::uint32_t places, float leastSide, AreaOf areaOf);

    /// The squares that an area meets, first to last in each direction.
    struct Block {
        int firstColumn, lastColumn, firstRow, lastRow;

        int Squares() const { return (lastColumn - firstColumn + 1) * (lastRow - firstRow + 1); }
    };

    Block Cover(Area area) const;
    /// Adds the places that share a square with the block to those in `found`, and keeps them all in order, each once.
    void Gather(Block block, std::vector<std::uint32_t>& found) const;
    void Gather(Area area, std::vector<std::uint32_t>& found) const { Gather(Cover(area), found); }
    /// Whether `test` holds for any place that shares a square with the block.
    template <class Test>
    bool Any(Block block, Test test) const;

private:
    int Column(float x) const;
    int Row(float z) const;

    float left_ = 0, back_ = 0, side_ = 1;
    int columns_ = 1, rows_ = 1;
    /// For each square, row by row, where its places start in `places_`; one more at the end.
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> places_;
};

template <class AreaOf>
void GroundGrid::Lay(Area bounds, std::uint32_t places, float leastSide, AreaOf areaOf) {
    left_ = bounds.low.x;
    back_ = bounds.low.y;
    const float width = bounds.high.x - left_, depth = bounds.high.y - back_;
    side_ = std::max(leastSide, std::sqrt(width * depth / float(4 * places + 1024)));
    columns_ = int(width / side_) + 1;
    rows_ = int(depth / side_) + 1;

    // Counted first, then filled, so that each square keeps the places' order.
    const auto forEachSquare = [&](std::uint32_t place, auto visit) {
        const std::optional<Area> area = areaOf(place);
        if (!area) return;
        for (int row = Row(area->low.y); row <= Row(area->high.y); ++row) {
            for (int column = Column(area->low.x); column <= Column(area->high.x); ++column) {
                visit(row * columns_ + column);
            }
        }
    };
    starts_.assign(std::size_t(columns_) * rows_ + 1, 0);
    for (std::uint32_t place = 0; place < places; ++place)
        forEachSquare(place, [&](int square) { ++starts_[square + 1]; });
    for (std::size_t square = 1; square < starts_.size(); ++square) starts_[square] += starts_[square - 1];
    places_.resize(starts_.back());
    std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
    for (std::uint32_t place = 0; place < places; ++place) {
        forEachSquare(place, [&](int square) { places_[filled[square]++] = place; });
    }
}

template <class Test>
bool GroundGrid::Any(Block block, Test test) const {
    if (starts_.empty()) return false;
    const std::uint32_t* const places = places_.data();
    // A row's squares lie one after another.
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        const std::uint32_t* const squares = starts_.data() + row * columns_;
        if (std::ranges::any_of(places + squares[block.firstColumn], places + squares[block.lastColumn + 1], test)) {
            return true;
        }
    }
    return false;
}

}  // namespace kd
