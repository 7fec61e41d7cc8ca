/*
 * Runs the ad services against a local backend whose loading, display, consent and revenue can be
 * made to fail, stall or change. Most tests start the services, ask for an ad as the game would,
 * and look for its close button to tell whether one is up. Spacing, back-off and rewards are
 * checked by running the clock between such requests. Conditions that affect start-up are set
 * before StartServices, and Restart separates runs that must begin anew with what was saved.
 */
#include "platform/device/Preferences.h"
#include "services/AdCallingHelperClass.h"
#include "services/AdManager.h"
#include "services/WatchRewardedVideo.h"
#include "support/ServicesTest.h"

namespace kd {
namespace {

class AdsTest : public ServicesTest {
protected:
    static AdManager& Ads() { return *AdManager::Instance; }

    /// Asks for an interstitial, closes it, and tells whether there was one.
    bool SeesInterstitial() {
        Ads().ShowInterstitial();
        Frames();
        // Whether the ad can be closed stands for whether it is up; a refused request leaves no
        // such button.
        const bool shown = CanTap("ad.close");
        if (shown) Tap("ad.page");
        return shown;
    }

    bool SeesAdOnReturn() {
        // Pausing and resuming the engine stands for leaving the app and coming back. An ad that
        // appears stays open, and the caller has to close it.
        engine->SetPaused(true);
        engine->SetPaused(false);
        Frames();
        return CanTap("ad.close");
    }

    WatchRewardedVideo& VideoButton(int& rewards) {
        return Spawn<WatchRewardedVideo>([&](WatchRewardedVideo& button) {
            button.isResetCounter = true;
            // The counter is held by reference, so the caller's variable shows each payment as it
            // happens.
            button.OnReward.Subscribe(button, [&rewards] { ++rewards; });
        });
    }

    void WatchesOneByOne(bool rewardAfterClose);

    void Watch(WatchRewardedVideo& button, float seconds) {
        button.WatchVideo();
        RunFor(seconds);
        Tap("ad.close");
        // The network may report the reward after the close, so the result can be read only after
        // this wait.
        RunFor(0.5f);
    }
};

TEST_F(AdsTest, InterstitialsAreSpacedByTheRemoteInterval) {
    // The interval may come as a number or as text, with spaces around it. Text that is no number
    // gives 60 seconds.
    const std::pair<const char*, float> cases[] = {{"30", 30}, {R"(" 12.5 ")", 12.5f}, {R"("abc")", 60}, {R"("")", 60}};
    for (const auto& [interval, cooldown] : cases) {
        SCOPED_TRACE(interval);
        Configure(fmt::format(R"({{"remoteConfig.interstitial_ad_interval": {}}})", interval));
        StartServices();
        EXPECT_TRUE(SeesInterstitial());
        // The interval runs on game time, so a full cooldown with the clock stopped must not
        // count. With 30, the ad is refused after 30 stopped and 29.5 running seconds, and comes
        // half a second later.
        Time::SetScale(0);
        RunFor(cooldown);
        Time::SetScale(1);
        RunFor(cooldown - 0.5f);
        EXPECT_FALSE(SeesInterstitial());
        RunFor(0.5f);
        EXPECT_TRUE(SeesInterstitial());
    }
    // Four intervals with two ads each; the refused requests report no close.
    EXPECT_EQ(Reported(R"("Attribution","event":"Interstitial_Closed")"), 8);
}

TEST_F(AdsTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsOver) {
    Backend().mediationAds = Condition::Failing;
    StartServices();
    // Runs until one more failure is logged and gives the time it took. It gives up after 100
    // seconds, well beyond the longest expected wait of 66.
    const auto nextFailure = [this] {
        const int before = Logged("Interstitial failed to load");
        const double start = Time::Now();
        while (Logged("Interstitial failed to load") == before && Time::Now() < start + 100) RunFor(0.25f);
        return Time::Now() - start;
    };
    constexpr double Answer = 2;  // how long the network takes to say no
    // Not measured, because no back-off comes before the first failure.
    nextFailure();
    // The pause doubles until it reaches 64 and then stays there. A pause of 8 is seen as 10
    // seconds, as the failed answer takes its 2 as well.
    for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(nextFailure(), delay + Answer, 0.4);

    Backend().mediationAds = Condition::Working;
    // Longer than the longest pause, so a retry is sure to fall within it and succeed.
    RunFor(65);
    Backend().mediationAds = Condition::Failing;
    // Showing the loaded ad makes room for the next load, which fails again. Its first failure is
    // skipped, and the pause after it is back at 2 seconds.
    EXPECT_TRUE(SeesInterstitial());
    nextFailure();
    EXPECT_NEAR(nextFailure(), 2 + Answer, 0.4);
}

TEST_F(AdsTest, AVideoPaysOnlyItsOwnRewardAndOnlyWhenWatchedToTheEndWhenTheNetworkReportsIt) {
    for (const bool rewardAfterClose : {false, true}) {
        SCOPED_TRACE(rewardAfterClose ? "reward after the close" : "reward before the close");
        Restart();
        WatchesOneByOne(rewardAfterClose);
    }
}

void AdsTest::WatchesOneByOne(bool rewardAfterClose) {
    Backend().rewardAfterClose = rewardAfterClose;
    StartServices();
    int missed = 0, earned = 0;
    WatchRewardedVideo& unlucky = VideoButton(missed);

    // Two seconds are too short to earn the reward; the 3.1 seconds used further down are enough.
    Watch(unlucky, 2);
    // The ad is loaded but cannot be shown, which must end the request without paying.
    Backend().adDisplay = Condition::Failing;
    unlucky.WatchVideo();
    Frames(2);
    Backend().adDisplay = Condition::Working;
    unlucky.WatchVideo();  // while the next one is still loading
    Tap("noads.ok");
    RunFor(1);
    Backend().online = false;
    unlucky.WatchVideo();
    Backend().online = true;

    // A second button takes over after the failed attempts. Had any of them left its request
    // behind, these videos would pay the first button, and missed would not stay 0.
    WatchRewardedVideo& lucky = VideoButton(earned);
    Watch(lucky, 3.1f);
    Watch(lucky, 3.1f);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(earned, 2);

    lucky.WatchVideo();
    // The button goes while its video plays. The reward then has no receiver, and neither the
    // close nor the late report may touch the old one.
    lucky.Object().Destroy();
    RunFor(4);
    Tap("ad.close");
    RunFor(0.5f);
    EXPECT_EQ(earned, 2);
}

TEST_F(AdsTest, EveryFullScreenAdPausesTheGameUntilItIsClosed) {
    StartServices();
    RunFor(1);
    // Without this no app-open ad would come on return, and the third format would have nothing to
    // show.
    Shared<Preferences>().SetInt("PlayerSessionCount", 1);
    int rewards = 0;
    WatchRewardedVideo& button = VideoButton(rewards);
    const std::pair<const char*, std::function<void()>> formats[] = {
        {"interstitial", [] { Ads().ShowInterstitial(); }},
        {"rewarded", [&button] { button.WatchVideo(); }},
        {"app-open", [this] { SeesAdOnReturn(); }},
    };
    for (const auto& [name, show] : formats) {
        SCOPED_TRACE(name);
        RunFor(3);
        show();
        Frames();
        ASSERT_TRUE(CanTap("ad.close"));
        const double gameTime = Time::Now(), realTime = Time::RealNow();
        int calls = 0;
        // Set while the ad covers the game, for one second of real time. Although the ad stays for
        // 3.5 seconds, the call comes between 0.9 and 1.1 seconds after the close, since the real
        // clock stands still as well.
        CoroutineRunner::Instance->WaitForRealTimeDelayAndExecute([&calls] { ++calls; }, 1);
        RunFor(3.5f);
        EXPECT_TRUE(App::IsCovered());
        EXPECT_EQ(std::pair(Time::Now(), Time::RealNow()), std::pair(gameTime, realTime));
        Tap("ad.close");
        EXPECT_FALSE(App::IsCovered());
        RunFor(0.9f);
        EXPECT_EQ(calls, 0);
        RunFor(0.2f);
        EXPECT_EQ(calls, 1);
        EXPECT_NEAR(Time::Now() - gameTime, 1.1, 0.05);
    }
    // All three ads stayed up equally long, but only the rewarded one pays.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdsTest, ACashOfferCountsItsVideosInTheSaveAndIsClaimedOnce) {
    StartServices();
    // Starts with one of three videos already watched, so the count must come from the save and
    // two more complete it.
    Data::gameSaveData.cash750Counter = 1;
    auto& offer = Spawn<WatchRewardedVideo>([](WatchRewardedVideo& button) {
        button.Object().Add<Button>();
        button.counterText = button.Object().Add<Text>();
        button.rewardedValue = NonConsumeableAds::Cash750;
        button.OnStartEvent.Subscribe(button, &WatchRewardedVideo::OnStartCashRewardCounter);
        button.UpdateVideoCounter.Subscribe(button, &WatchRewardedVideo::UpdateCashRewardedCounter);
        button.OnReward.Subscribe(button, &WatchRewardedVideo::CashReward_Grant);
    });
    EXPECT_EQ(offer.counterText->text, "1/3 VIDEO AD");
    Watch(offer, 3.1f);
    EXPECT_EQ(offer.counterText->text, "2/3 VIDEO AD");
    Watch(offer, 3.1f);
    EXPECT_EQ(offer.counterText->text, "CLAIMED");
    EXPECT_FALSE(offer.Object().Get<Button>().interactable);

    // Reads the save back in a new run, where both the claim and the full count must still be
    // there.
    Restart();
    StartServices();
    EXPECT_TRUE(Data::gameSaveData.cash_750);
    EXPECT_EQ(Data::gameSaveData.cash750Counter, 3);
}

TEST_F(AdsTest, TheAppOpenAdGreetsAReturnOnceTheMenuHasBeenReached) {
    StartServices();
    RunFor(1);
    EXPECT_FALSE(SeesAdOnReturn());

    Shared<Preferences>().SetInt("PlayerSessionCount", 1);
    EXPECT_TRUE(SeesAdOnReturn());
    Ads().LoadAppOpenAd();  // as a menu that loads behind it does
    Tap("ad.close");
    EXPECT_FALSE(App::IsCovered());

    RunFor(3);
    Ads().ShowInterstitial();
    // The result is ignored, because the interstitial is already up and would answer for the
    // app-open ad.
    SeesAdOnReturn();
    Tap("ad.close");
    // One tap left nothing behind, so the return did not stack a second ad on the interstitial.
    // The next return gets its ad as usual.
    EXPECT_FALSE(CanTap("ad.close"));
    EXPECT_TRUE(SeesAdOnReturn());
}

TEST_F(AdsTest, TheBannerTakesItsOwnSpaceAndEveryImpressionIsReportedOnce) {
    Scenes::Build([] { AddOnlineServices(Scenes::Active()); });
    Ads().LoadAppOpenAd();  // asks the mediator to start a second time
    RunFor(1);
    auto& helper = Spawn<AdCallingHelperClass>();

    helper.ShowBannerAd();
    Frames(2);
    // The interface is inset by exactly the banner's height, so the banner covers none of it.
    EXPECT_EQ(Shared<Ui>().screenInset.bottom,
              Scenes::FindObject("ad.banner")->Get<RectTransform>().ScreenRect().height);
    EXPECT_EQ(Reported(R"("ad_unit_name":"test-banner","ad_format":"Banner","value":0.0,"currency":"USD")"), 1);
    // The impression is worth 0, and that is reported as an impression but not as revenue.
    EXPECT_EQ(Reported("ad_revenue"), 0);

    Backend().adRevenue = 0.25;
    helper.HideBannerAd();
    helper.ShowMrecAd();
    Frames(2);
    // The banner's space is given back, and the ad now shown claims none at the bottom.
    EXPECT_EQ(Shared<Ui>().screenInset.bottom, 0);
    EXPECT_EQ(Reported(R"("ad_revenue","parameters":{"platform":"Local","currency":"USD","amount":0.25})"), 1);
    // A value outside the known kinds is refused with an exception.
    EXPECT_THROW(helper.ShowAd(AdType(9), true), std::out_of_range);
}

TEST_F(AdsTest, WithNoAdsToBeHadStartUpEndsAfterTenSeconds) {
    Configure(R"({"ads": {"available": false}})");
    int early = 0, late = 0;
    Shared<OnAdsInitializationComplete>().GameEvent.Subscribe(*this, [&] { ++early; });
    Shared<OnPluginsLoaded>().GameEvent.Subscribe(*this, [&] { ++late; });
    StartServices();
    // The two runs close in on the moment when start-up gives up: not yet after 8.9 seconds, done
    // after 9.1. The game moves on, but the ads never count as initialized.
    RunFor(8.9f);
    EXPECT_EQ(late, 0);
    RunFor(0.2f);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(early, 0);
}

TEST_F(AdsTest, TheAdsWaitForConsentWhichIsAskedForUntilItIsGiven) {
    Configure(R"({"consent.required": true})");
    StartServices();
    // Well past the time at which start-up without ads gives up, so waiting for an answer has no
    // such limit.
    RunFor(20);
    Tap("consent.close");
    EXPECT_FALSE(AdManager::Instance);
    EXPECT_EQ(Reported("event"), 0);
    // The question was closed just before, so this tap can succeed only if it has been asked
    // again.
    Tap("consent.accept");
    EXPECT_TRUE(RunUntil([] { return bool(AdManager::Instance); }, 1));

    // The consent is kept in the preferences, so the next run starts the ads without a tap.
    Restart();
    StartServices();
    EXPECT_TRUE(RunUntil([] { return bool(AdManager::Instance); }, 1));
    EXPECT_EQ(Shared<Preferences>().GetInt("GDPRConsentAquired"), 1);
}

TEST_F(AdsTest, TheGameGoesOnWithoutAdsIfTheConsentServiceLetsItDownButWaitsForThePlayer) {
    for (const Condition service : {Condition::Failing, Condition::Stalled, Condition::Working}) {
        SCOPED_TRACE(int(service));
        Configure(R"({"consent.required": true})");
        Backend().consent = service;
        int movedOn = 0;
        Shared<OnPluginsLoaded>().GameEvent.Subscribe(*this, [&] { ++movedOn; });
        StartServices();
        RunFor(11);
        // A service that fails or never answers is given up within 11 seconds. One that works has
        // put its question to the player, and the game waits for the reply.
        EXPECT_EQ(movedOn, service == Condition::Working ? 0 : 1);
        EXPECT_FALSE(AdManager::Instance);
    }
}

}  // namespace
}  // namespace kd
