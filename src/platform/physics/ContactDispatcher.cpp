/*
 * Collects the contacts reported during a step and turns them into enter, stay and exit calls on
 * components. Report queues a contact with the lesser id first. Deliver sorts the queue, drops
 * repeated pairs and compares it with the previous step's list, which it then replaces. For either
 * side of a contact, Tell passes the call to the collider's object and, if that is a different
 * one, to its body's object.
 */
#include "platform/physics/ContactDispatcher.h"

#include "platform/physics/BodyState.h"

namespace kd {

void ContactDispatcher::Report(const ColliderShape& a, const ColliderShape& b, Vec3 point, Vec3 normal) {
    // Ids 7 and 3 with normal (0, 1, 0) are stored as (3, 7) with (0, -1, 0). The velocity needs
    // no such flip, being worked out after the swap.
    if (b.id < a.id) return Report(b, a, point, -normal);
    const auto velocity = [](const ColliderShape& shape) {
        return shape.body ? shape.body->approachVelocity : Vec3(0);
    };
    const auto object = [](const ColliderShape& shape) { return shape.body ? &shape.body->owner.Object() : nullptr; };
    current_.push_back({.ids = {a.id, b.id},
                        .first = a.collider,
                        .second = b.collider,
                        .isTrigger = a.isTrigger || b.isTrigger,
                        .point = point,
                        .normal = normal,
                        .relativeVelocity = velocity(b) - velocity(a),
                        .firstBody = object(a),
                        .secondBody = object(b)});
}

void ContactDispatcher::Deliver() {
    // In the order of their pairs of ids, each pair's first report kept. The places are sorted rather than the
    // contacts, which are moved once.
    order_.clear();
    // The place breaks ties between equal ids: reports (3,7), (1,2), (3,7) sort to places 1, 0, 2,
    // and place 2 is then dropped as a repeat.
    for (std::uint32_t place = 0; place < current_.size(); ++place) order_.emplace_back(current_[place].ids, place);
    std::ranges::sort(order_);
    sorted_.clear();
    for (const auto& [ids, place] : order_) {
        if (sorted_.empty() || sorted_.back().ids != ids) sorted_.push_back(std::move(current_[place]));
    }
    current_.swap(sorted_);
    sorted_.clear();

    // The binary search needs both lists sorted by ids; the previous list is, having been through
    // the sort above a step earlier.
    const auto isIn = [](const std::vector<Contact>& list, const Contact& contact) {
        return std::ranges::binary_search(list, contact.ids, {}, &Contact::ids);
    };
    for (const Contact& contact : previous_) {
        if (!isIn(current_, contact)) Tell(contact, Phase::Exit);
    }
    for (const Contact& contact : current_) Tell(contact, isIn(previous_, contact) ? Phase::Stay : Phase::Enter);
    previous_.swap(current_);
    current_.clear();
}

void ContactDispatcher::Tell(const Contact& contact, Phase phase) {
    // A destroyed collider leaves its reference empty.
    if (!contact.first || !contact.second) return;
    const auto tellSide = [&](Collider& own, SceneObject* ownBody, Collider& other, SceneObject* otherBody,
                              float side) {
        const Collision collision{other, otherBody ? *otherBody : other.Object(), contact.point, contact.normal * side,
                                  contact.relativeVelocity * side};
        Tell(own.Object(), collision, contact.isTrigger, phase);
        if (ownBody && ownBody != &own.Object()) Tell(*ownBody, collision, contact.isTrigger, phase);
    };
    // The second side gets the normal and velocity negated, so both listeners see the contact from
    // their own side.
    tellSide(*contact.first, contact.firstBody.Get(), *contact.second, contact.secondBody.Get(), 1);
    tellSide(*contact.second, contact.secondBody.Get(), *contact.first, contact.firstBody.Get(), -1);
}

void ContactDispatcher::Tell(SceneObject& listener, const Collision& collision, bool isTrigger, Phase phase) {
    static constexpr std::array TriggerCalls{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                             &Component::OnTriggerExit};
    static constexpr std::array CollisionCalls{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                               &Component::OnCollisionExit};
    static constexpr std::array TriggerFlags{Component::TriggerEnterCall, Component::TriggerStayCall,
                                             Component::TriggerExitCall};
    static constexpr std::array CollisionFlags{Component::CollisionEnterCall, Component::CollisionStayCall,
                                               Component::CollisionExitCall};
    // The phase indexes these tables, so they must keep the order of the enum: Stay is 1 and picks
    // the stay calls and flags.
    const auto flag = (isTrigger ? TriggerFlags : CollisionFlags)[int(phase)];
    if (listener.callsNoneHas_ & flag) return;
    bool noneHasIt = true;
    // By index, since a callback may add components. None is removed before the end of the frame.
    const std::size_t count = listener.Components().size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *listener.Components()[i];
        if (component.unused_ & flag) continue;
        if (component.IsActiveAndEnabled()) {
            Guarded([&] {
                if (isTrigger) return (component.*TriggerCalls[int(phase)])(collision.collider);
                (component.*CollisionCalls[int(phase)])(collision);
            });
        }
        // The flag was clear before the call, so it counts here only if set meanwhile. A disabled
        // component, not called, thus keeps the object from being marked.
        noneHasIt = noneHasIt && component.unused_ & flag;
    }
    // A component added by a callback has not been looked at, and marking the object now would
    // silence it.
    if (noneHasIt && listener.Components().size() == count) listener.callsNoneHas_ |= flag;
}

}  // namespace kd
