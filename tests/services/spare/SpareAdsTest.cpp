/*
 * Drives the spare ad classes against local ads: the direct controller with its banner,
 * interstitial and rewarded formats, the loading panel that leads to an interstitial, and the
 * timed loading screen. The fixture starts the services and clears the screen, so that any ad seen
 * later was shown by the test. Tests of the controller go through StartController, which leaves
 * time for the first loads. They then show an ad, close it by hand and check what follows.
 */
#include "foundation/GameStateController.h"
#include "platform/audio/Audio.h"
#include "platform/online/local/LocalAds.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdManager.h"
#include "services/spare/AdIntegration.h"
#include "services/spare/AdTestPanels.h"
#include "services/spare/DirectAdController.h"
#include "services/spare/LoadingAdvertisement.h"
#include "services/spare/MediationAdsManager.h"
#include "support/ServicesTest.h"

namespace kd {
namespace {

class SpareAdsTest : public ServicesTest {
protected:
    SpareAdsTest() {
        StartServices();
        // An ad may already be up once the services have started, and it would be mistaken for one
        // that the test asked for.
        if (OnScreen()) OnScreen()->Close();
        AdManager::Instance->InterstitialAdUnit = "direct-interstitial";
        AdManager::Instance->RewardedAdUnit = "direct-rewarded";
    }

    // Null when no full-screen ad is up, so the tests assert it before they close the ad. It is
    // looked up afresh at each call, because the ad changes.
    static LocalAd* OnScreen() { return Shared<LocalScreens>().fullScreenAd.Get(); }
    DirectAdController& StartController() {
        auto& ads = Spawn<DirectAdController>([](DirectAdController& added) { added.testAds = true; });
        // Called directly in place of the SDK's own callback. The two seconds after it let the
        // first ads load, or fail to.
        ads.HandleInitCompleteAction(true);
        RunFor(2);
        return ads;
    }
};

TEST_F(SpareAdsTest, EachFormatLoadsAndShowsAndAClosedAdIsReplaced) {
    DirectAdController& ads = StartController();
    EXPECT_FALSE(Shared<LocalScreens>().mrec);
    ads.ShowDirectRect();
    EXPECT_EQ(Shared<LocalScreens>().mrec->Position(), AdPosition::BottomLeft);
    ads.HideDirectRect();
    EXPECT_FALSE(Shared<LocalScreens>().mrec);

    ads.ShowInterstitialAdFloor(false);
    ASSERT_TRUE(OnScreen());
    OnScreen()->Close();
    EXPECT_EQ(Logged("Interstitial ad_floor closed."), 1);

    ads.ShowInterstitialAd();
    ASSERT_TRUE(OnScreen());
    OnScreen()->Close();
    // The shown ad is used up, so none is ready right after closing. The controller has to load
    // the next one by itself, here within three seconds.
    EXPECT_FALSE(ads.CanShowIntestitialAd());
    EXPECT_TRUE(RunUntil([&] { return ads.CanShowIntestitialAd(); }, 3));
}

TEST_F(SpareAdsTest, OnlyAVideoThatIsWatchedToItsEndIsRewarded) {
    DirectAdController& ads = StartController();
    int rewards = 0;
    ads.OnUserEarnedRewardEvent.Subscribe(*this, [&] { ++rewards; });
    // The count carries over from one pass to the next. After one second of watching it stays at
    // 0, and after slightly more than RewardSeconds it becomes 1.
    for (const auto& [watched, earned] : {std::pair{1.0f, 0}, {LocalAd::RewardSeconds + 0.1f, 1}}) {
        ads.ShowRewardedVideoAd("fuel");
        RunFor(watched);
        ASSERT_TRUE(OnScreen());
        OnScreen()->Close();
        // Leaves time for the next video to load before the second pass shows it.
        RunFor(2.5f);
        EXPECT_EQ(rewards, earned);
    }
    EXPECT_EQ(Logged("User Earned Reward: Reward Info:[fuel]"), 1);
}

TEST_F(SpareAdsTest, WithNoVideoThePlayerIsToldAndAnotherIsAskedFor) {
    // Set before the controller starts, so that its first load fails and no video is in stock.
    Backend().directAds = Condition::Failing;
    DirectAdController& ads = StartController();
    EXPECT_EQ(Logged("Rewarded ad failed to load with error: "), 1);

    Backend().directAds = Condition::Working;
    // The back end works again, but nothing is loaded yet. This call must therefore open the panel
    // and also request the video that arrives during the next 2.5 seconds.
    ads.ShowRewardedVideoAd();
    EXPECT_TRUE(AdManager::Instance->noadspanel->IsActiveSelf());
    RunFor(2.5f);
    EXPECT_EQ(Logged("Rewarded ad loaded."), 1);
}

TEST_F(SpareAdsTest, TheLoadingPanelComesOnlyOnceEnoughActionsAreCounted) {
    auto& ad = Spawn<ResessionInterstitialAdIntegration>();
    ad.loadingInterstitial = NewObject("Loading");
    ad.interstitialNotAvailable = NewObject("NoAd");
    Frames();
    const auto showsPanel = [&] {
        // Hides the panel first, or one left from the previous check would count as shown. The
        // wait of one second is longer than the 0.5 passed as the delay.
        ad.HideLoading();
        ad.ShowLoadingOfAd(0.5f);
        return RunUntil([&] { return ad.loadingInterstitial->IsActive(); }, 1);
    };
    EXPECT_TRUE(showsPanel());
    ad.currentActionCount = 1;
    EXPECT_FALSE(showsPanel());
    ad.ActionCount();
    EXPECT_TRUE(showsPanel());
}

TEST_F(SpareAdsTest, TheLoadingScreenCallsForItsAdOnceNearTheEndEveryTimeThatItIsShown) {
    // Notes the time left at each call in place of showing an ad, so the list gives both the
    // number of calls and their moments.
    struct Recording : VideoInterstitialLoading {
        std::vector<float> calls;
        void ShowAd() override { calls.push_back(RemainingTime); }
    };
    Spawn<GameStateController>();
    auto& screen = Spawn<Recording>([](Recording& added) {
        auto& text = NewObject("Text").Add<Text>();
        auto& image = NewObject("Image").Add<Image>();
        // One text and one image fill all the slots, since the test reads only the separate
        // seconds text.
        added.loadingUIContent = {text, text, text, text, text, image, image};
        added.loadingTextComp = NewObject("Seconds").Add<Text>();
        added.RemainingTime = 3;
    });
    // Of 3 seconds, 1.5 are left at the first check, shown as "1". After 3.1 seconds in all the
    // screen must have hidden itself. The second pass switches it on again, and it has to count
    // from 3 once more.
    for (int showing = 0; showing < 2; ++showing) {
        screen.Object().SetActive(true);
        RunFor(1.5f);
        EXPECT_EQ(screen.loadingTextComp->text, "1");
        RunFor(1.6f);
        EXPECT_FALSE(screen.Object().IsActive());
    }
    // One call for each showing, both at about 0.89 seconds left. The tolerance of 0.02 is just
    // over one frame of 1/60 second.
    EXPECT_THAT(screen.calls, testing::ElementsAre(testing::FloatNear(0.89f, 0.02f), testing::FloatNear(0.89f, 0.02f)));
    EXPECT_EQ(Audio::ListenerVolume(), 0);
}

}  // namespace
}  // namespace kd
