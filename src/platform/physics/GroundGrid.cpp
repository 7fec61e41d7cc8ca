#include "platform/physics/GroundGrid.h"

#include <algorithm>

namespace kd {

// Clamped first, the place in squares is never negative, so rounding it towards zero takes it down.
int GroundGrid::Column(float x) const {
    return int(Clamp((x - left_) / side_, 0.0f, float(columns_ - 1)));
}

int GroundGrid::Row(float z) const {
    return int(Clamp((z - back_) / side_, 0.0f, float(rows_ - 1)));
}

GroundGrid::Block GroundGrid::Cover(Area area) const {
    return {Column(area.low.x), Column(area.high.x), Row(area.low.y), Row(area.high.y)};
}

void GroundGrid::Gather(Block block, std::vector<std::uint32_t>& found) const {
    if (starts_.empty()) return;
    // One square's list is in order already.
    const bool inOrder = found.empty() && block.Squares() == 1;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            const int square = row * columns_ + column;
            found.insert(found.end(), places_.begin() + starts_[square], places_.begin() + starts_[square + 1]);
        }
    }
    if (!inOrder) {
        std::ranges::sort(found);
        found.erase(std::unique(found.begin(), found.end()), found.end());
    }
}

}  // namespace kd
