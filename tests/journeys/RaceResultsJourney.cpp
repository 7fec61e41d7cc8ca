/*
 * Rides whole races in the running game and follows the panels after them by taps: the win, the
 * loss, the pause, the fuel offer and the revive. A test gets to its race either as a new player,
 * who starts without the menu, or with a prepared career save. It then combines the helpers that
 * skip the intro, ride with the autopilot and wait for the result. The helpers depend on the state
 * in which the one before leaves the game, so their order matters.
 */
#include "foundation/data/GameData.h"
#include "platform/core/Assets.h"
#include "support/Journey.h"

namespace kd {
namespace {

/// Whole races, on through their result panels, by taps.
class RaceResultsJourney : public Journey {
protected:
    // Writes no save of its own and waits for the race directly, as a new player does not pass
    // through the menu. The throttle has to be held once before the autopilot takes over.
    void WinFirstRace() {
        Launch();
        Do("until GAMEPLAY 60");
        FinishAd();
        Do("await race.throttle 5");
        Do("hold race.throttle 0.5");
        RideToResults();
    }

    // LEVELFAIL is in both waits because a lost race stops there and never reaches the podium. The
    // autopilot is switched off at the end so that it does not ride the next race unasked.
    void RideToResults() {
        Do("autopilot on");
        Do("until PRE_COMPLETE,LEVELFAIL 300");
        Do("run 3");
        FinishAd();
        Do("until LEVELCOMPLETE_PODIUM,LEVELFAIL 10");
        Do("run 1");
        Do("autopilot off");
    }

    /// A player past the tutorial, on the latest of these career levels.
    void StartCareerFromTheMenu(int unlocked) {
        // Starts from the game's own default data and changes three values, so the rest of the
        // save is complete.
        auto save = Assets::Load<GameData>(GameData::AssetFile);
        save.IsTutorial = false;
        save.TutorialStepCount = 7;
        save.NewModes[0]->TotalLevelUnlocked = unlocked;
        WriteSave("GameData.json", ToJson(save));
        Launch();
        Do("until MAIN_MENU 15");
        Do("run 0.5");
        FinishAd();
        for (const char* id : {"menu.play", "modes.career", "modes.play", "levels.play"}) Tap(id);
    }

    void SkipToStart() {
        Tap("intro.skip");
        Do("until GAMEPLAY 10");
    }

    /// The field gets too long a start to be caught.
    void LoseRace() {
        SkipToStart();
        // Nobody steers for a minute, and only then does the autopilot start.
        Do("run 60");
        RideToResults();
        ASSERT_EQ(Status().state, "LEVELFAIL");
    }
};

TEST_F(RaceResultsJourney, TheNextLevelIsLostAndItsConsolationOutlastsAKill) {
    WinFirstRace();
    const GameStatus won = Status();
    ASSERT_EQ(won.state, "LEVELCOMPLETE_PODIUM");
    EXPECT_EQ(won.unlocked, 2);
    EXPECT_TRUE(Shows("CIRCUIT 01"));

    Tap("complete.next");
    LoseRace();
    const GameStatus lost = Status();
    // Levels count from 0, so this is the second one.
    EXPECT_EQ(lost.level, 1);
    EXPECT_NE(lost.track, won.track);
    EXPECT_EQ(lost.fuel, won.fuel - 1);
    // The lost race costs one fuel but must not touch coins, experience or unlocked levels.
    EXPECT_EQ(std::tie(lost.coins, lost.xp, lost.unlocked), std::tie(won.coins, won.xp, won.unlocked));
    // The first bike has no upgrades to sell.
    EXPECT_EQ(TextOf("fail.garage"), "GARAGE");

    Tap("fail.video");
    FinishAd();
    // The amount is measured and not fixed here; the panel and the save after the kill must then
    // agree with it.
    const int consolation = Status().coins - lost.coins;
    EXPECT_GT(consolation, 0);
    EXPECT_EQ(TextOf("fail.coins"), FormatGrouped(consolation));
    // The video can be used only once for each loss.
    EXPECT_FALSE(CanTap("fail.video") || CanTap("fail.garage"));

    Kill();
    EXPECT_EQ(FromJson<int>(ReadSave("GameData.json")["TotalCoins"]), lost.coins + consolation);
}

TEST_F(RaceResultsJourney, ALostRaceOnABikeWithNoUpgradesLeadsToTheBikesThatHaveThem) {
    WinFirstRace();
    Tap("complete.next");
    LoseRace();
    ASSERT_EQ(TextOf("fail.garage"), "GARAGE");
    Tap("fail.garage");
    Do("until GARAGE 20");
    EXPECT_TRUE(CanTap("garage.select") || CanTap("garage.buy"));
    EXPECT_FALSE(Shows("NOT FOR THIS BIKE"));
}

TEST_F(RaceResultsJourney, ALostRaceAdvisesUpgradesOnABikeThatHasThem) {
    // Unlocks two bikes and makes the second the current one, because the first has no upgrades.
    WriteSave("BikeSaveData.json", R"({"data": [{"islocked": false}, {"islocked": false}], "curBikeIndex": 1})");
    WinFirstRace();
    Tap("complete.next");
    LoseRace();
    EXPECT_EQ(TextOf("fail.garage"), "UPGRADE");
    Tap("fail.garage");
    // The upgrade tutorial may come first.
    for (int step = 0; Do("await manager.continue,upgrade.buy 20")["id"].AsString() != "upgrade.buy"; ++step) {
        // Keeps a tutorial that never ends from hanging the test.
        ASSERT_LT(step, 10);
        Tap("manager.continue");
    }
    EXPECT_EQ(TextOf("upgrade.buy"), "290");
}

TEST_F(RaceResultsJourney, ARestartOnAnEmptyTankOffersFuelAndWaits) {
    WinFirstRace();
    Tap("complete.next");
    // Each restart uses up fuel, so the loop ends in a running race with an empty tank.
    for (SkipToStart(); Status().fuel > 0; SkipToStart()) {
        Tap("race.pause");
        Tap("pause.restart");
    }
    Tap("race.pause");
    Tap("pause.restart");
    EXPECT_EQ(Status().state, "POPUP");
    // The race must stand still behind the offer.
    EXPECT_EQ(Status().timeScale, 0);

    Tap("fuel.close");
    EXPECT_EQ(Status().state, "PAUSED");
    // An hour on the clock refills enough fuel for the same restart to go through.
    Do("clock 3600");
    Tap("pause.restart");
    SkipToStart();
    EXPECT_EQ(Status().level, 1);
}

TEST_F(RaceResultsJourney, ARaceLeftInTheMiddleComesBackPausedBehindItsAd) {
    StartCareerFromTheMenu(2);
    SkipToStart();
    Do("autopilot on");
    Do("run 5");
    const SeenRacer left = Racers().front();
    Do("background");
    Do("run 5");
    Do("foreground");
    Do("await ad.close 2");
    Do("run 3");
    Tap("ad.close");
    EXPECT_EQ(Status().state, "PAUSED");
    Do("run 3");
    // The bike must not have moved at all, neither during the ad nor in the three seconds after
    // it, because only pause.resume lets the race go on.
    EXPECT_EQ(Racers().front().position, left.position);

    Tap("pause.resume");
    Do("run 1");
    EXPECT_EQ(Status().state, "GAMEPLAY");
    EXPECT_NE(Racers().front().position, left.position);
}

TEST_F(RaceResultsJourney, AKnockoutIsWonAfterAReviveByVideoAndLostWithoutOne) {
    StartCareerFromTheMenu(6);
    SkipToStart();
    // The player does not ride, is caught by the elimination and turns down the revive, which
    // loses the race.
    Do("await revive.close 20");
    Tap("revive.close");
    Do("until LEVELFAIL 5");
    Do("run 0.5");
    FinishAd();
    Tap("fail.restart");

    SkipToStart();
    // Waiting first puts the player far enough behind to need a revive.
    Do("run 16");
    Do("autopilot on");
    int revives = 0;
    // Each round waits up to 3 seconds for the win and, if it has not come, takes a revive when
    // one is offered. The limit on race time below ends a race that is never won.
    while (!Try("until PRE_COMPLETE 3")["ok"].AsBool()) {
        ASSERT_LT(Status().time, 600);
        if (!CanTap("revive.video")) continue;
        ++revives;
        Tap("revive.video");
        FinishAd();
    }
    EXPECT_GT(revives, 0);
    EXPECT_EQ(Status().unlocked, 7);
    for (const JsonValue& racer : Do("racers")["racers"].Items()) {
        // True for exactly one of the two: the player is still in, and each rival is out.
        EXPECT_NE(racer["player"].AsBool(), racer["eliminated"].AsBool());
    }
}

}  // namespace
}  // namespace kd
