#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Gives one copy of a rig the bodies, colliders and joints of another.
class CopyRigidbodyColliders : public Component {
public:
    Ref<SceneObject> thisParent, targetParent;
    /// All that is below each parent, depth first, as of the last copy.
    std::vector<Ref<SceneObject>> thisChildren, targetChildren;

    /// Pairs the children by their place in the lists, and skips a pair whose names differ.
    void Copy();

private:
    SceneObject* Counterpart(const SceneObject& source) const;
    void CopyJoint(const SceneObject& source, SceneObject& target) const;
};

}  // namespace kd
