/*
 * Copies a tree's scenery leaves into a flat list and lays their places over squares of ground, so
 * that a search gathers candidates without walking the tree. Learn must run before a search.
 * Gather refills one shared buffer, so a visitor must not start another search of the same index.
 */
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
    // A rigid body's user pointer is a BodyState, which the cast below would misread.
    if (!btRigidBody::upcast(&object)) {
        leaves_.push_back({node->volume, static_cast<const ColliderShape*>(object.getUserPointer())});
    }
}

namespace {

GroundGrid::Area Under(const btDbvtVolume& box) {
    return {Vec2(box.Mins().x(), box.Mins().z()), Vec2(box.Maxs().x(), box.Maxs().z())};
}

}  // namespace

void SceneryIndex::Learn(const btDbvt& tree) {
    known_ = true;
    leaves_.clear();
    wide_.clear();
    grid_ = {};
    Walk(tree.m_root);
    if (leaves_.empty()) return;

    // A wide leaf, such as a plane's, would stretch the squares over the whole world.
    const auto isWide = [](const Leaf& leaf) {
        const btVector3 size = leaf.volume.Lengths();
        // The limit is 8 * 16 = 128 metres: 130 along x is wide, exactly 128 is not, and height
        // does not count.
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
    // With no narrow leaf the corners still hold their inverted starting extremes, so the area
    // becomes a point.
    if (wide_.size() == leaves_.size()) low = high = btVector3(0, 0, 0);
    const auto areaOf = [&](std::uint32_t place) {
        const Leaf& leaf = leaves_[place];
        return isWide(leaf) ? std::nullopt : std::optional(Under(leaf.volume));
    };
    grid_.Lay({Vec2(low.x(), low.z()), Vec2(high.x(), high.z())}, std::uint32_t(leaves_.size()), LeastSide, areaOf);
}

void SceneryIndex::Gather(const btDbvtVolume& box) const {
    // Wide places are in no square, so each search starts with them.
    found_ = wide_;
    grid_.Gather(Under(box), found_);
}

}  // namespace kd
