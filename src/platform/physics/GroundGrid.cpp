#include "platform/physics/GroundGrid.h"

#include <algorithm>

namespace kd {

namespace {

/// The square that a place in squares falls in, of `count`. Clamped first, the place is never negative, so rounding
/// it towards zero takes it down; a place that is not a number is taken as the first square.
int Square(float place, int count) {
    return int(std::min(std::max(0.0f, place), float(count - 1)));
}

}  // namespace

int GroundGrid::Column(float x) const {
    return Square((x - left_) / side_, columns_);
}

int GroundGrid::Row(float z) const {
    return Square((z - back_) / side_, rows_);
}

GroundGrid::Block GroundGrid::Cover(Area area) const {
    return {Column(area.low.x), Column(area.high.x), Row(area.low.y), Row(area.high.y)};
}

void GroundGrid::Gather(Block block, std::vector<std::uint32_t>& found) const {
    if (starts_.empty()) return;
    // One square's list is in order already.
    const bool inOrder = found.empty() && block.Squares() == 1;
    // A row's squares lie one after another.
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        const std::uint32_t* const squares = starts_.data() + row * columns_;
        found.insert(found.end(), places_.begin() + squares[block.firstColumn],
                     places_.begin() + squares[block.lastColumn + 1]);
    }
    if (!inOrder) {
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}

}  // namespace kd
