/*
 * Holds the answers to local requests until they are due, then gives them from BeginFrame,
 * earliest first. Whether a request succeeds is settled when it is asked, not when it is answered.
 */
#include "platform/online/local/LocalBackend.h"

#include "platform/device/Device.h"

namespace kd {

LocalBackend::LocalBackend() {
    if (!Shared<Config>().Get<bool>("ads.available")) directAds = mediationAds = Condition::Failing;
}

void LocalBackend::Answer(Lifetime asker, Condition condition, std::function<void(bool)> callback, float seconds) {
    if (condition == Condition::Stalled) return;
    const bool succeeds = online && condition == Condition::Working;
    pending_.push_back({Time::DeviceNow() + seconds, std::move(asker), std::bind_front(std::move(callback), succeeds)});
}

void LocalBackend::BeginFrame() {
    while (true) {
        const auto next = std::ranges::min_element(pending_, {}, &Pending::due);
        if (next == pending_.end() || next->due >= Time::DeviceNow()) return;
        // Taken out of the list before the call, because the callback may ask again, and the
        // push_back in Answer would invalidate `next`.
        const Pending answer = std::move(*next);
        pending_.erase(next);
        if (!answer.asker.expired()) Guarded(answer.call);
    }
}

}  // namespace kd
