/*
 * Copies the physics of one object tree onto another of the same shape. Copy lists both trees in
 * the same order, then goes through the source list twice, first for bodies and colliders and then
 * for joints. Both passes find the matching object through Counterpart, so the lists must be
 * filled before either starts.
 */
#include "bike/arcade/CopyRigidbodyColliders.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Scene.h"

namespace kd {
namespace {

// The parent itself is left out, so nothing on the two roots is copied.
std::vector<Ref<SceneObject>> Descendants(const SceneObject& parent) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* child : parent.Children()) {
        found.emplace_back(child);
        std::ranges::move(Descendants(*child), std::back_inserter(found));
    }
    return found;
}

void CopySolid(const SceneObject& source, SceneObject& target) {
    // Only the presence of a body is carried over, not its settings.
    if (source.Find<RigidBody>()) target.Add<RigidBody>();
    if (const auto* capsule = source.Find<CapsuleCollider>()) {
        auto& copy = target.Add<CapsuleCollider>();
        copy.material = capsule->material;
        copy.radius = capsule->radius;
        copy.height = capsule->height;
        copy.axis = capsule->axis;
    }
    if (const auto* box = source.Find<BoxCollider>()) {
        auto& copy = target.Add<BoxCollider>();
        copy.material = box->material;
        copy.center = box->center;
        copy.size = box->size;
    }
}

}  // namespace

void CopyRigidbodyColliders::Copy() {
    thisChildren = Descendants(*thisParent);
    targetChildren = Descendants(*targetParent);
    Scenes::Build([this] {
        for (const Ref<SceneObject>& source : thisChildren) {
            if (SceneObject* target = Counterpart(*source)) CopySolid(*source, *target);
        }
        // Only now are all the bodies there for the joints to hang from.
        for (const Ref<SceneObject>& source : thisChildren) {
            if (SceneObject* target = Counterpart(*source)) CopyJoint(*source, *target);
        }
    });
}

// Null when the source is not in the list, lies beyond the end of the shorter list, or has a
// differently named partner. An extra child in one tree shifts all the pairs after it.
SceneObject* CopyRigidbodyColliders::Counterpart(const SceneObject& source) const {
    for (std::size_t i = 0; i < std::min(thisChildren.size(), targetChildren.size()); ++i) {
        if (thisChildren[i] == &source && targetChildren[i]->name == source.name) return targetChildren[i].Get();
    }
    return nullptr;
}

void CopyRigidbodyColliders::CopyJoint(const SceneObject& source, SceneObject& target) const {
    const auto* joint = source.Find<RagdollJoint>();
    if (!joint || !joint->connectedBody) return;
    // A joint is dropped when its connected body has no counterpart, as with one on the source
    // root.
    if (const SceneObject* holder = Counterpart(joint->connectedBody->Object())) {
        target.Add<RagdollJoint>().connectedBody = holder->Get<RigidBody>();
    }
}

}  // namespace kd
