#include "platform/physics/GroundGrid.h"

#include <algorithm>

namespace kd {

int GroundGrid::Column(float x) const {
    return Clamp(int(std::floor(Clamp((x - left_) / side_, -1.0f, float(columns_)))), 0, columns_ - 1);
}

int GroundGrid::Row(float z) const {
    return Clamp(int(std::floor(Clamp((z - back_) / side_, -1.0f, float(rows_)))), 0, rows_ - 1);
}

int GroundGrid::Squares(Area area) const {
    return (Column(area.high.x) - Column(area.low.x) + 1) * (Row(area.high.y) - Row(area.low.y) + 1);
}

void GroundGrid::Gather(Area area, std::vector<std::uint32_t>& found) const {
    if (starts_.empty()) return;
    const int firstColumn = Column(area.low.x), lastColumn = Column(area.high.x);
    const int firstRow = Row(area.low.y), lastRow = Row(area.high.y);
    // One square's list is in order already.
    const bool inOrder = found.empty() && firstRow == lastRow && firstColumn == lastColumn;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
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
