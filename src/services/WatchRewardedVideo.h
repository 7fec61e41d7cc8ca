#pragma once

#include "foundation/data/GameData.h"
#include "platform/scene/Component.h"

namespace kd {

class Text;

KD_ENUM(NonConsumeableAds, None = 0, Cash500 = 1, Cash750 = 2, Cash1000 = 3, Cash1500 = 4, Rider = 5, Bike = 6,
        Revive = 7);

/// On a button that gives something for a number of watched videos.
class WatchRewardedVideo : public Component {
public:
    GameData& gameData = Shared<GameData>();
    NonConsumeableAds rewardedValue = NonConsumeableAds::None;
    /// Every video pays, and the count starts again.
    bool isResetCounter = false;
    int SucessValue = 3;
    Ref<Text> counterText;
    int currentValue = 0;

    /// Raised when the button is enabled.
    Event<> OnStartEvent;
    /// Raised after each video.
    Event<> UpdateVideoCounter;
    /// Raised when the count reaches the target.
    Event<> OnReward;

    void SetStartValues(int successValue, int videosWatched);
    void WatchVideo();
    void OnVideoRewarded();
    void UnSubscribeRewardedEvent();

    // To be bound to the three events.
    void OnStartCashRewardCounter();
    void UpdateClaimedText();
    void OnStartKnockoutUnlockCheck();
    void UpdateCashRewardedCounter();
    void CashReward_Grant();
    void VideoAdIncrement();
    void UpdateKnockoutMode_VideoCounter();
    void UnlockKnockOutMode();
    void SaveData();

private:
    void OnEnable() override;
    std::string Progress() const;
    void ShowCounter(std::string text);
    void SaveCounters();
};

}  // namespace kd
