#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace kd {

/// Two colliders that touch in a step.
struct Contact {
    std::pair<std::uint64_t, std::uint64_t> ids;  // the lesser first
    Ref<Collider> first;
    Ref<Collider> second;
    bool isTrigger = false;
    // As the first sees them.
    Vec3 point{0};
    Vec3 normal{0};
    Vec3 relativeVelocity{0};
    // The objects of their bodies, if they have any.
    Ref<SceneObject> firstBody;
    Ref<SceneObject> secondBody;
};

/// Compares each step's contacts with the last step's and tells the components: first of those that have ended, then
/// of those that begin or go on, each in the order in which the colliders were enabled.
/// A contact ends when either collider is disabled. When one is destroyed, nobody is told.
class ContactDispatcher {
public:
    void Report(const ColliderShape& a, const ColliderShape& b, Vec3 point = Vec3(0), Vec3 normal = Vec3(0));
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    static void Tell(const Contact& contact, Phase phase);
    static void Tell(SceneObject& listener, const Collision& collision, bool isTrigger, Phase phase);

    std::vector<Contact> current_;
    std::vector<Contact> previous_;
    std::vector<std::pair<decltype(Contact::ids), std::uint32_t>> order_;
    std::vector<Contact> sorted_;
};

}  // namespace kd
