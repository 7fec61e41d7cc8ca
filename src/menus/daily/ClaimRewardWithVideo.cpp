/*
 * Ties each video offer to its payout: Watch subscribes the chosen handler to the reward event
 * before it starts the video, and does nothing without an ad manager.
 */
#include "menus/daily/ClaimRewardWithVideo.h"

#include "menus/daily/DailyRewardsScreen.h"
#include "services/AdManager.h"

namespace kd {

void ClaimRewardWithVideo::Watch(void (ClaimRewardWithVideo::*reward)()) {
    if (!AdManager::Instance) return;
    AdManager::RewardCurrentItem.Subscribe(*this, reward);
    AdManager::Instance->ShowRewardedVideoWithCallback();
}

void ClaimRewardWithVideo::OnDoubleReward() {
    dailyRewardsScreen->CollectReward(true);
}

void ClaimRewardWithVideo::OnVideoRewarded() {
    dailyRewardsScreen->CollectRewardWithVideoAd();
}

}  // namespace kd
