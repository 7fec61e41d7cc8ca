#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/GroundGrid.h"

namespace kd {

struct ColliderShape;

/// The settled solid scenery, which the broad phase keeps in a tree of its own, by square of ground. A search of the
/// tree visits scores of its nodes to find the few shapes under a wheel; the squares give those shapes at once, and
/// in the order in which a walk of the tree would reach them, so that whatever depends on the order stays as it was.
/// The order is learnt again whenever the broad phase reshapes its tree.
class SceneryIndex {
public:
    void Forget() { known_ = false; }
    bool Knows() const { return known_; }
    void Learn(const btDbvt& tree);

    /// Calls `visit` with each shape whose leaf meets the box, in the tree's order.
    template <class Visitor>
    void ForEach(const btDbvtVolume& box, Visitor visit) const;

private:
    struct Leaf {
        btDbvtVolume volume;
        const ColliderShape* shape;
    };

    /// The squares' least side, in metres. Scenery spread thinly over a wide world has wider ones.
    static constexpr float LeastSide = 16;
    /// A leaf wider than this many of the least squares is offered to every search.
    static constexpr int WidestLeaf = 8;

    void Walk(const btDbvtNode* node);
    void Gather(const btDbvtVolume& box) const;

    bool known_ = false;
    std::vector<Leaf> leaves_;
    std::vector<std::uint32_t> wide_;
    /// Of places in `leaves_`, but for the wide ones.
    GroundGrid grid_;
    mutable std::vector<std::uint32_t> found_;
};

template <class Visitor>
void SceneryIndex::ForEach(const btDbvtVolume& box, Visitor visit) const {
    Gather(box);
    for (const std::uint32_t place : found_) {
        const Leaf& leaf = leaves_[place];
        if (Intersect(leaf.volume, box)) visit(*leaf.shape);
    }
}

}  // namespace kd
