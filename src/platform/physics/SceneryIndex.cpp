#include "platform/physics/SceneryIndex.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderShape.h"

namespace kd {

void SceneryIndex::Walk(const btDbvtNode* node) {
    if (!node) return;
    if (!node->isleaf()) {
        Walk(node->childs[0]);
        Walk(node->childs[1]);
        return;
    }
    const auto& object = *static_cast<btCollisionObject*>(static_cast<btDbvtProxy*>(node->data)->m_clientObject);
    if (!btRigidBody::upcast(&object)) {
        leaves_.push_back({node->volume, static_cast<const ColliderShape*>(object.getUserPointer())});
    }
}

void SceneryIndex::Learn(const btDbvt& tree) {
    known_ = true;
    leaves_.clear();
    wide_.clear();
    Walk(tree.m_root);
    if (leaves_.empty()) return;

    // A wide leaf, such as a plane's, would stretch the squares over the whole world.
    const auto isWide = [](const Leaf& leaf) {
        const btVector3 size = leaf.volume.Lengths();
        return std::max(size.x(), size.z()) > WidestLeaf * LeastSide;
    };
    btVector3 low(BT_LARGE_FLOAT, 0, BT_LARGE_FLOAT), high(-BT_LARGE_FLOAT, 0, -BT_LARGE_FLOAT);
    for (std::uint32_t place = 0; place < leaves_.size(); ++place) {
        if (isWide(leaves_[place])) {
            wide_.push_back(place);
            continue;
        }
        low.setMin(leaves_[place].volume.Mins());
        high.setMax(leaves_[place].volume.Maxs());
    }
    if (wide_.size() == leaves_.size()) low = high = btVector3(0, 0, 0);
    left_ = low.x();
    back_ = low.z();
    const float width = high.x() - left_, depth = high.z() - back_;
    side_ = std::max(LeastSide, std::sqrt(width * depth / float(4 * leaves_.size() + 1024)));
    columns_ = int(width / side_) + 1;
    rows_ = int(depth / side_) + 1;

    // Counted first, then filled, so that each square keeps the tree's order.
    const auto forEachSquare = [&](const Leaf& leaf, auto visit) {
        if (isWide(leaf)) return;
        const int firstColumn = Column(leaf.volume.Mins().x()), lastColumn = Column(leaf.volume.Maxs().x());
        const int firstRow = Row(leaf.volume.Mins().z()), lastRow = Row(leaf.volume.Maxs().z());
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) visit(row * columns_ + column);
        }
    };
    starts_.assign(std::size_t(columns_) * rows_ + 1, 0);
    for (const Leaf& leaf : leaves_) forEachSquare(leaf, [&](int square) { ++starts_[square + 1]; });
    for (std::size_t square = 1; square < starts_.size(); ++square) starts_[square] += starts_[square - 1];
    places_.resize(starts_.back());
    std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
    for (std::uint32_t place = 0; place < leaves_.size(); ++place) {
        forEachSquare(leaves_[place], [&](int square) { places_[filled[square]++] = place; });
    }
}

void SceneryIndex::Gather(const btDbvtVolume& box) const {
    found_ = wide_;
    if (leaves_.empty()) return;
    const int firstColumn = Column(box.Mins().x()), lastColumn = Column(box.Maxs().x());
    const int firstRow = Row(box.Mins().z()), lastRow = Row(box.Maxs().z());
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int square = row * columns_ + column;
            found_.insert(found_.end(), places_.begin() + starts_[square], places_.begin() + starts_[square + 1]);
        }
    }
    std::ranges::sort(found_);
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
}

}  // namespace kd
