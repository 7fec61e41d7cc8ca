#pragma once

#include "platform/scene/Component.h"

namespace kd {

class DailyRewardsScreen;

/// The calendar's two offers for a video: today's reward doubled, and the next day's at once.
class ClaimRewardWithVideo : public Component {
public:
    Ref<DailyRewardsScreen> dailyRewardsScreen;

    void ClaimDoubleAmount() { Watch(&ClaimRewardWithVideo::OnDoubleReward); }
    void ClaimRewardWithVideoAd() { Watch(&ClaimRewardWithVideo::OnVideoRewarded); }
    void OnDoubleReward();
    void OnVideoRewarded();

private:
    void Watch(void (ClaimRewardWithVideo::*reward)());
};

}  // namespace kd
