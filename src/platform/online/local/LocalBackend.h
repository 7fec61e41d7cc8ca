#pragma once

#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Run.h"

namespace kd {

/// How a local service behaves. A stalled one never answers.
enum class Condition { Working, Failing, Stalled };

/// The far side of the local services: it delays their answers, and is where a test makes them misbehave.
/// Reached as Shared<LocalBackend>().
class LocalBackend : public Facility {
public:
    static constexpr float Latency = 0.1f;  // seconds

    bool online = true;
    Condition directAds = Condition::Working;
    Condition mediationStart = Condition::Working;
    Condition mediationAds = Condition::Working;
    Condition adDisplay = Condition::Working;
    Condition analytics = Condition::Working;
    Condition remoteConfig = Condition::Working;
    Condition attribution = Condition::Working;
    Condition gameServices = Condition::Working;
    Condition consent = Condition::Working;
    /// What an impression is said to earn, in US dollars. Test ads earn nothing.
    double adRevenue = 0;
    /// Whether a rewarded video reports its reward a moment after it has closed, rather than as it closes.
    bool rewardAfterClose = false;

    LocalBackend();

    /// Calls back after `seconds` of the device's time with whether the request succeeded, unless `asker` has ended by
    /// then.
    void Answer(Lifetime asker, Condition condition, std::function<void(bool)> callback, float seconds = Latency);

    void BeginFrame() override;

private:
    struct Pending {
        double due;
        Lifetime asker;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
};

}  // namespace kd
