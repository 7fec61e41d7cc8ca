#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace kd {

/// A method of `owner`, or any other callable, as a plain callable.
template <class Owner, class Handler>
auto BindHandler(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return std::bind_front(handler, &owner);
    } else {
        return handler;
    }
}

/// A list of listeners, called in the order in which they subscribed. Each has an owner and ends with it.
/// A raise works on a snapshot and skips those that have left, so a listener may subscribe, leave or raise again.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Listens until Unsubscribe or the owner's end. `handler` is a method of the owner or any callable.
    template <class Owner, class Handler>
    void Subscribe(Owner& owner, Handler handler) {
        SubscribeFor(owner, owner.Life(), BindHandler(owner, std::move(handler)));
    }

    /// Listens until Unsubscribe or the end of `span`.
    void SubscribeFor(const Tracked& owner, Lifetime span, Callback callback) {
        std::erase_if(listeners_, [](const auto& listener) { return listener->span.expired(); });
        listeners_.push_back(std::make_shared<Listener>(&owner, std::move(span), std::move(callback)));
    }

    /// Removes every listener of this owner.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& listener : listeners_) {
            if (listener->owner == &owner) listener->span.reset();
        }
    }

    void Clear() {
        for (const auto& listener : listeners_) listener->span.reset();
        listeners_.clear();
    }

    int ListenerCount() const {
        return int(std::ranges::count_if(listeners_, [](const auto& listener) { return !listener->span.expired(); }));
    }
    bool HasListeners() const { return ListenerCount() > 0; }

    /// A listener's exception reaches the raiser, and the listeners after it are not called.
    void Raise(Args... args) const {
        const auto snapshot = listeners_;
        for (const auto& listener : snapshot) {
            if (!listener->span.expired()) listener->callback(args...);
        }
    }

private:
    struct Listener {
        const Tracked* owner;
        Lifetime span;
        Callback callback;
    };
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace kd
