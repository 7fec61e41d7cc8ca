#pragma once

#include "platform/core/Event.h"

namespace kd {

/// Where a service sends its answer: a method of the one who asked, or any callable. It ends with that owner.
template <class... Args>
class Reply {
public:
    Reply() = default;
    template <class Owner, class Handler>
    Reply(Owner& owner, Handler handler) : life_(owner.Life()), callback_(BindHandler(owner, std::move(handler))) {}

    void operator()(Args... args) const {
        if (!life_.expired()) callback_(std::move(args)...);
    }

private:
    Lifetime life_;
    std::function<void(Args...)> callback_;
};

}  // namespace kd
