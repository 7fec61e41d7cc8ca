/*
 * Plays through the game's menus from outside: text commands start the game, tap widgets by id and
 * move time on, and the checks read widget texts, the status and the save files. Each test first
 * writes the saves or configuration it needs, because the game is launched on top of them, and
 * then opens the menu. Most tests go on to end the game and launch it again, so that what they
 * find afterwards can only have come from disk. The small helpers of the fixture keep the waiting
 * in one place, so the tests read as lists of taps.
 */
#include "foundation/data/DailyRewardsValues.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GameSaveData.h"
#include "foundation/data/GarageSaves.h"
#include "platform/core/Assets.h"
#include "support/Journey.h"

namespace kd {
namespace {

// In seconds, the unit in which the tests pass it to the clock command.
constexpr int Day = 24 * 60 * 60;

/// A player who is past the tutorial.
class MenuJourney : public Journey {
protected:
    // Runs before any test body, so there is a save on disk by the first launch. A test that wants
    // another balance calls SetCoins again before it opens the menu.
    MenuJourney() { SetCoins(500); }

    // Replaces the whole file, so anything else the game had stored in it is gone. The doubled
    // braces are how fmt writes a literal brace; only the last pair is filled, with the coins.
    void SetCoins(int coins) {
        WriteSave("GameData.json",
                  fmt::format(R"({{"IsTutorial":false,"TutorialStepCount":7,"TotalCoins":{}}})", coins));
    }
    // Leaves the game in the main menu with the opening ad dealt with. Some tests call it again
    // without ending the game first, simply to start over from the saves.
    void OpenMenu(std::vector<std::string> options = {}) {
        Launch(std::move(options));
        Do("until MAIN_MENU 15");
        Do("run 0.5");
        FinishAd();
    }
    void TapAll(std::initializer_list<const char*> ids) {
        for (const char* id : ids) Tap(id);
    }
    // The key is held for a short run of time between down and up, so the game has frames in which
    // to see the press. The half second after it lets the next screen arrive before a test asks
    // for the state.
    void Escape() {
        for (const char* command : {"key down Escape", "run 0.05", "key up Escape", "run 0.5"}) Do(command);
    }
    // The button has to be on the screen already. The wait for ad.close comes before FinishAd
    // because the ad may take a moment to appear after the tap.
    void WatchVideo(const std::string& button) {
        Tap(button);
        Do("await ad.close 5");
        FinishAd();
    }
    // Reads the file on disk and not the memory of the running game, so a test that calls it
    // checks what has really been written. T has to name its file in SaveName, without the
    // extension.
    template <class T>
    T Saved() {
        return FromJson<T>(ReadSave(std::string(T::SaveName) + ".json"));
    }
};

// The counter is read before each video, so it shows 0, 1 and 2, and the third video is the one
// that opens the mode.
TEST_F(MenuJourney, ThreeVideosOpenTheKnockoutForGood) {
    OpenMenu();
    Tap("menu.play");
    for (const char* watched : {"0", "1", "2"}) {
        EXPECT_EQ(TextOf("modes.videos"), watched);
        WatchVideo("modes.video");
    }
    // A kill gives the game no chance to save on its way out, so the unlocked mode must already be
    // on disk.
    Kill();
    OpenMenu();
    TapAll({"menu.play", "modes.knockout"});
    EXPECT_FALSE(CanTap("modes.video"));
    Tap("modes.play");
    Do("until CUTSCENE 20");
    EXPECT_EQ(Status().mode, "KNOCKOUT");
}

// Bike and rider keep separate counts: one video for the bike leaves the rider at 0/2, and after
// the kill the bike goes on from 1/3 instead of starting again.
TEST_F(MenuJourney, VideosUnlockABikeAndARiderOverAKill) {
    OpenMenu();
    TapAll({"menu.garage", "garage.bike3"});
    EXPECT_EQ(TextOf("garage.videos"), "0/3");
    WatchVideo("garage.video");
    TapAll({"garage.riders", "garage.rider2"});
    EXPECT_EQ(TextOf("garage.videos"), "0/2");
    for (int video = 0; video < 2; ++video) WatchVideo("garage.video");
    EXPECT_TRUE(CanTap("garage.select"));
    Kill();

    OpenMenu();
    // Videos watched for a bike that is still locked must not make it the chosen one.
    EXPECT_EQ(Status().bike, 0);
    TapAll({"menu.garage", "garage.bike3"});
    for (const char* watched : {"1/3", "2/3"}) {
        EXPECT_EQ(TextOf("garage.videos"), watched);
        WatchVideo("garage.video");
    }
    // Checked here, in the garage, so that its absence in the race below means something.
    EXPECT_TRUE(Shows("A banner would appear here"));
    TapAll({"garage.select", "modes.career", "modes.play", "levels.play"});
    Do("until CUTSCENE 20");
    EXPECT_FALSE(Shows("A banner would appear here")) << "the banner stays in the menu";
    EXPECT_EQ(Status().bike, 3);
    // Unlocking by video leaves the coins alone, so the starting 500 are still there.
    EXPECT_EQ(Status().coins, 500);
    // The rider stays the current one although garage.select was tapped just once, after picking
    // the bike.
    EXPECT_EQ(Saved<BikerSaveData>().curBikerIndex, 2);
}

TEST_F(MenuJourney, ABoughtBikeAndItsUpgradesSurviveAKillAndAreFasterOnTheTrack) {
    // Has to be called from the main menu and leaves the race running, so the next step must
    // launch the game again. It takes 40 samples half a second apart, which covers 20 seconds of
    // riding, and keeps the highest speed of the first racer listed.
    const auto fastestInARace = [&] {
        TapAll({"menu.play", "modes.career", "modes.play", "levels.play"});
        Do("until GAMEPLAY 60");
        Do("autopilot on");
        double fastest = 0;
        for (int sample = 0; sample < 40; ++sample) {
            Do("run 0.5");
            fastest = std::max(fastest, Do("racers")["racers"].Items()[0]["speed"].AsNumber());
        }
        return fastest;
    };
    // The calendar may greet a player who has raced before.
    const auto comeBack = [&] {
        OpenMenu();
        Do("run 2.5");
        if (CanTap("daily.back")) Tap("daily.back");
    };
    // Reads the balance after the purchase but before the kill, and expects the same number from
    // the next launch. The balance is returned so that the caller can compare one purchase with
    // the next.
    const auto buyAndKill = [&](std::initializer_list<const char*> taps) {
        comeBack();
        TapAll(taps);
        const int coins = Status().coins;
        Kill();
        comeBack();
        EXPECT_EQ(Status().coins, coins);
        return coins;
    };
    SetCoins(20000);
    OpenMenu();
    const double first = fastestInARace();

    const int afterBike = buyAndKill({"menu.garage", "garage.bike4", "garage.buy"});
    // The price comes from the game's own data, so a change of price does not break the test.
    // Index 4 there is the bike behind garage.bike4.
    EXPECT_EQ(afterBike, 20000 - Assets::ReadDocument("data/bikes.json")["data"].Items()[4]["price"].AsNumber());
    const double bought = fastestInARace();
    // The margin of 5 asks for a gain that a small difference between two races would not give.
    EXPECT_GT(bought, first + 5);

    // Only a lower balance is asked for, as the prices of the three upgrades are not worked out
    // here.
    EXPECT_LT(buyAndKill({"menu.garage", "garage.plus.speed", "garage.plus.speed", "garage.plus.speed"}), afterBike);
    EXPECT_GT(fastestInARace(), bought + 5);
}

TEST_F(MenuJourney, BackLeadsToWhereThePlayerCameFrom) {
    // Each route gives the taps that lead in and the state expected after each Escape on the way
    // out. All of them end in MAIN_MENU, because the next route starts tapping there. The way back
    // is not always the way in reverse: from the trophies opened in the profile it skips the
    // settings, and from the calendar opened in the garage it goes straight to the main menu.
    const struct {
        std::initializer_list<const char*> taps;
        std::vector<std::string> wayBack;
    } routes[] = {
        {{"menu.settings", "settings.sound"}, {"SETTING", "MAIN_MENU"}},
        {{"menu.settings", "settings.controls"}, {"SETTING", "MAIN_MENU"}},
        {{"menu.settings", "settings.graphics"}, {"SETTING", "MAIN_MENU"}},
        {{"menu.settings", "settings.profile", "profile.country"}, {"PLAYER_INFORMATION", "SETTING", "MAIN_MENU"}},
        {{"menu.settings", "settings.profile", "profile.name"}, {"PLAYER_INFORMATION", "SETTING", "MAIN_MENU"}},
        {{"menu.settings", "settings.profile", "profile.trophies"}, {"PLAYER_INFORMATION", "MAIN_MENU"}},
        {{"menu.play", "topbar.shop"}, {"MODE_SELECTION", "MAIN_MENU"}},
        {{"menu.play", "modes.career", "modes.play"}, {"MODE_SELECTION", "MAIN_MENU"}},
        {{"menu.garage"}, {"MAIN_MENU"}},
        {{"menu.garage", "garage.bike7", "garage.daily"}, {"MAIN_MENU"}},
        {{"menu.trophies"}, {"MAIN_MENU"}},
        {{"menu.licence"}, {"MAIN_MENU"}},
        {{"menu.shop"}, {"MAIN_MENU"}},
        {{"menu.daily"}, {"MAIN_MENU", "QUIT", "MAIN_MENU"}},
    };
    OpenMenu();
    for (const auto& [taps, wayBack] : routes) {
        // Names the last widget tapped, which tells the routes apart when one fails.
        SCOPED_TRACE(*std::rbegin(taps));
        TapAll(taps);
        for (const std::string& state : wayBack) {
            Escape();
            // Stops the test at the first wrong state, since every later tap would land on the
            // wrong screen.
            ASSERT_EQ(Status().state, state);
        }
    }

    Tap("menu.back");
    Tap("quit.yes");
    // The game must end by itself and with exit code 0. The handle is then dropped, as there is no
    // longer a process to talk to.
    EXPECT_EQ(game->Wait(), 0);
    game.reset();
}

TEST_F(MenuJourney, EverySettingIsKeptOverARestart) {
    const auto pages = {"sound", "graphics", "controls", "profile"};
    // Starts and ends in the settings menu, so it can be called in either run. The result maps
    // each setting's id to the text it shows, and two such maps can be compared as a whole.
    const auto readPages = [&] {
        std::map<std::string, std::string> shown;
        // Copying into a std::string is what makes the + on the next line legal, as the list holds
        // plain character pointers.
        for (const std::string page : pages) {
            Tap("settings." + page);
            for (const SeenWidget& widget : Widgets()) {
                // Widgets that belong to other parts of the screen fail the prefix test. The play
                // time is left out because it goes on counting between the two readings.
                const bool isSetting = widget.id.starts_with(page + ".") && widget.id != "profile.time";
                if (isSetting) shown[widget.id] = widget.text;
            }
            Escape();
        }
        return shown;
    };
    // A tap puts a slider at its middle.
    WriteSave("GameSaveData.json", R"({"sensitivityTilt":0.1})");
    OpenMenu();
    // A digit at the end of an id is the option being chosen, and the checks on the save below
    // expect that same number back.
    TapAll({"menu.settings",      "settings.sound",    "sound.master",       "sound.music",
            "sound.effects",      "sound.engine",      "sound.quality0",     "sound.unit1",
            "sound.previous",     "sound.radars",      "sound.guides",       "sound.guidelines",
            "sound.back",         "settings.graphics", "graphics.fps0",      "graphics.filter0",
            "graphics.smooth1",   "graphics.shadows2", "graphics.textures1", "graphics.resolution",
            "graphics.back",      "settings.controls", "controls.steering1", "controls.sensitivity",
            "controls.throttle1", "controls.crash1",   "controls.back",      "settings.profile",
            "profile.age",        "profile.female",    "profile.country",    "profile.country.option3",
            "profile.name"});
    // Adds one letter to the name and confirms it with Enter, which turns Player001 into
    // Player001X.
    for (const char* command : {"type X", "key down Enter", "run 0.1", "key up Enter"}) Do(command);
    Tap("profile.back");
    // Read after all changes and before the game goes away, so the next run is measured against
    // what the player last saw.
    const auto before = readPages();
    Do("background");
    Kill();

    OpenMenu();
    Tap("menu.settings");
    EXPECT_EQ(readPages(), before);
    Tap("settings.sound");
    EXPECT_TRUE(CanTap("sound.quality2")) << "a lower quality can be taken back";
    Quit();

    const auto saved = Saved<GameSaveData>();
    // The tilt sensitivity was saved as 0.1 before the launch, so it can pass only if the tap
    // moved it. The tolerance accepts 0.44 to 0.56, as a tap does not hit the exact middle.
    EXPECT_THAT((std::array{saved.masterVolume, saved.musicVolume, saved.soundVolume, saved.engineVolume,
                            saved.sensitivityTilt}),
                testing::Each(testing::FloatNear(0.5f, 0.06f)));
    EXPECT_THAT((std::array{saved.savedSpeedUnits, saved.languageSelected, saved.antiAliasSaved, saved.crashImpact,
                            saved.textureResolutionSaved, saved.savedControls, saved.savedThrottle}),
                testing::Each(1));
    EXPECT_THAT((std::array{saved.fpsSaved, saved.anistropicTexturesSaved, int(saved.currentDeviceTier)}),
                testing::Each(0));
    EXPECT_FALSE(saved.radars || saved.guides || saved.guidelines);
    EXPECT_EQ(saved.shadowsSaved, 2);
    // The middle of this slider is 0.7 and that of the age is 42, since their ranges differ from
    // those of the volumes.
    EXPECT_NEAR(saved.screenResolutionSaved, 0.7, 0.01);
    EXPECT_NEAR(saved.playersAge, 42, 1);
    EXPECT_EQ(saved.playerGender, "Female");
    EXPECT_EQ(before.at("profile.country"), "Andorra");
    EXPECT_EQ(Saved<GameData>().PlayerName, "Player001X");
    // The throttle choice is kept in two saves, as a number in GameSaveData and as a type in
    // GameData, and both have to follow the tap.
    EXPECT_EQ(Saved<GameData>().ControlSetting->AccelerationType, AccelerationTypes::AUTO_RACE);
}

TEST_F(MenuJourney, ALowDeviceRefusesWhatItCannotRun) {
    // The memory option makes the game believe it runs on a small device, so the test gives the
    // same result on any machine.
    OpenMenu({"--memory", "2048"});
    TapAll({"menu.settings", "settings.sound", "sound.quality0"});
    EXPECT_FALSE(Shows("low quality only")) << "it runs that one";
    EXPECT_FALSE(CanTap("sound.quality1"));
    TapAll({"sound.back", "settings.graphics"});
    for (const char* choice :
         {"graphics.fps1", "graphics.filter1", "graphics.smooth1", "graphics.shadows1", "graphics.textures2"}) {
        // Lets the notice of the previous choice fade. Otherwise the check after the tap could be
        // met by the old notice.
        Do("run 1.5");
        EXPECT_FALSE(Shows("cannot run"));
        Tap(choice);
        EXPECT_TRUE(Shows("cannot run")) << choice;
    }
    Quit();

    const auto saved = Saved<GameSaveData>();
    // A refused choice must not reach the save either, so all five values are still 0.
    EXPECT_THAT((std::array{saved.fpsSaved, saved.anistropicTexturesSaved, saved.antiAliasSaved, saved.shadowsSaved,
                            saved.textureResolutionSaved}),
                testing::Each(0));
}

TEST_F(MenuJourney, TheProfileShowsTheRecordsAndKeepsAFoundCountry) {
    WriteSave("GameSaveData.json",
              R"({"persistentRegion":"new zealand","drivenDistance":12500,"playTime":90061,"xP":25000})");
    OpenMenu();
    // From the saved 25000. The play time of 90061 seconds is one day, one hour, one minute and
    // one second, and only the start of its text is compared below because it keeps running.
    EXPECT_EQ(TextOf("topbar.xp"), "25K");
    TapAll({"menu.settings", "settings.profile", "profile.country", "profile.country.option1", "profile.name"});
    EXPECT_EQ(TextOf("profile.country"), "New Zealand");
    EXPECT_EQ(TextOf("profile.driven"), "12.500 Km/h");
    EXPECT_THAT(TextOf("profile.time"), testing::StartsWith("01:01:"));

    // Twelve presses are more than the nine letters of Player001, so this also deletes from a name
    // that is already empty. The key is released each time so that every press counts as its own.
    for (int letter = 0; letter < 12; ++letter) {
        for (const char* command : {"key down Backspace", "run 0.05", "key up Backspace", "run 0.05"}) Do(command);
    }
    EXPECT_NE(TextOf("profile.name"), "Player001");
    // Leaving the field without confirming brings the old name back, so an empty one is never kept
    // here.
    Escape();
    EXPECT_EQ(TextOf("profile.name"), "Player001");
}

TEST_F(MenuJourney, TheShopSellsFuelOnlyToThoseWhoNeedItAndCanPay) {
    SetCoins(1000);
    WriteSave("GameSaveData.json", R"({"Fuel":1,"previousFuelTime":"2030-05-10 12:00:00"})");
    OpenMenu();
    // A purchase goes back to where the shop was opened from; a refusal stays beside its notice.
    const auto buy = [&](int fuel, int coins, const char* screen) {
        // The arguments are what must be on the screen afterwards, not what is bought.
        TapAll({"topbar.shop", "shop.buy"});
        EXPECT_EQ(Status().state, screen);
        EXPECT_EQ(TextOf("topbar.fuel"), fmt::format("{}/10", fuel));
        EXPECT_EQ(TextOf("topbar.coins"), std::to_string(coins));
    };
    // One purchase gives 5 fuel for 500 coins: 1 becomes 6 and 1000 becomes 500. The second try is
    // refused at 6 although the coins would cover it.
    buy(6, 500, "MAIN_MENU");
    buy(6, 500, "SHOP");
    EXPECT_TRUE(Shows("You have enough fuel"));
    EXPECT_TRUE(CanTap("shop.video")) << "the other deal is still at hand";

    Tap("topbar.shop");
    WatchVideo("shop.video");
    WatchVideo("shop.video");
    // The two videos have filled the tank from 6 to 10, so a third tap must not start an ad.
    Tap("shop.video");
    EXPECT_FALSE(CanTap("ad.close"));
    EXPECT_EQ(TextOf("topbar.refill"), "FUEL FULL");
    Tap("shop.buy");
    EXPECT_EQ(Status().state, "SHOP") << "a full tank keeps the player in the shop";
    Kill();
    EXPECT_EQ(Saved<GameSaveData>().Fuel, 10);
    EXPECT_EQ(Saved<GameData>().TotalCoins, 500);

    // Only this file is replaced, so the 500 coins of the first half remain. They pay for one
    // purchase, and at 5 fuel the next is refused for want of coins and not for a full tank.
    WriteSave("GameSaveData.json", R"({"Fuel":0,"previousFuelTime":"2030-05-10 12:00:00"})");
    OpenMenu();
    buy(5, 0, "MAIN_MENU");
    buy(5, 0, "SHOP");
    EXPECT_TRUE(Shows("Not enough coins"));
}

TEST_F(MenuJourney, AFreeRewardCountsItsVideosOverARestartAndPaysOnce) {
    OpenMenu();
    Tap("topbar.free");
    WatchVideo("shop.cash750");
    // The first of the two videos pays nothing yet. The second, after a new launch, brings the
    // full reward at once: 500 and 750 make 1,250.
    EXPECT_EQ(Status().coins, 500);

    OpenMenu();
    Tap("topbar.free");
    EXPECT_EQ(TextOf("shop.count750"), "1/2 VIDEO AD");
    WatchVideo("shop.cash750");
    EXPECT_EQ(TextOf("topbar.coins"), "1,250");

    OpenMenu();
    Tap("topbar.free");
    EXPECT_EQ(TextOf("shop.count750"), "CLAIMED");
    EXPECT_FALSE(CanTap("shop.cash750"));
}

TEST_F(MenuJourney, TheCalendarPaysEachOfThirtyDaysOnceAndStartsOver) {
    const auto calendar = FromJson<DailyRewardsValues>(Assets::ReadDocument(DailyRewardsValues::AssetFile));
    // The expected totals, added up from the calendar's data as the days pass and compared with
    // the game's after every claim.
    int coins = 500, passes = 0;
    OpenMenu();
    for (int day = 0; day < 30; ++day) {
        SCOPED_TRACE(day);
        // The calendar has 28 days, so days 28 and 29 of the loop get the rewards of days 0 and 1
        // again.
        const auto& reward = calendar.rewardOfTheDay[day % 28];
        if (reward.rewardType == DailyRewardTypes::Cash) coins += reward.rewardValue;
        if (reward.rewardType == DailyRewardTypes::TournamentPasses) passes += reward.rewardValue;

        EXPECT_EQ(TextOf("menu.dot"), "NEW");
        // A new cycle opens the calendar by itself.
        if (day != 28) Tap("menu.daily");
        Tap("daily.claim");
        EXPECT_EQ(TextOf("reward.text"), reward.rewardGrantedDescription);
        Tap("reward.close");
        EXPECT_EQ(TextOf("menu.dot"), "");
        Tap("menu.daily");
        EXPECT_FALSE(CanTap("daily.claim"));
        // The next day can be taken early, except on day 27, the last of the cycle.
        EXPECT_EQ(CanTap("daily.next"), day != 27);
        EXPECT_EQ(Status().coins, coins);
        EXPECT_EQ(Status().passes, passes);
        Do(fmt::format("clock {}", Day));
        Tap("daily.back");
    }
    Kill();

    EXPECT_EQ(Saved<GameData>().TotalCoins, coins);
    for (const auto& reward : calendar.rewardOfTheDay) {
        const int index = reward.rewardValue;
        // The value is an index only for bikes and riders and an amount for other types. The type
        // is tested first, so the list is never indexed with an amount.
        EXPECT_FALSE(reward.rewardType == DailyRewardTypes::Bike && Saved<BikeSaveData>().data[index].islocked);
        EXPECT_FALSE(reward.rewardType == DailyRewardTypes::Rider && Saved<BikerSaveData>().data[index].islocked);
    }
}

TEST_F(MenuJourney, TheCalendarGreetsAReturningPlayerOnlyOverTheMainMenu) {
    const auto comeBack = [&] {
        // Written before each launch, as it is what makes the player a returning one.
        WriteSave("player_session_android.json", R"({"session":{"is_in_main_menu":0,"has_played_game":2}})");
        OpenMenu();
    };
    comeBack();
    Tap("menu.garage");
    Do("run 2.5");
    EXPECT_EQ(Status().state, "GARAGE") << "the calendar does not open over the garage";
    Escape();
    // Coming back from the garage must not open the calendar late, even after the same wait that
    // is enough for it further down.
    Do("run 2.5");
    EXPECT_EQ(Status().state, "MAIN_MENU");
    Kill();

    comeBack();
    Do("run 2.5");
    EXPECT_EQ(Status().state, "DAILY_REWARD") << "it waits for the next arrival while it is due";
}

TEST_F(MenuJourney, DaysAreSkippedForGoodDoubledOrTakenEarly) {
    OpenMenu();
    Tap("menu.daily");
    WatchVideo("daily.double");
    // The first day's 500 coins are doubled to 1,000 and added to the 500 the player had.
    EXPECT_EQ(Status().coins, 1500);
    EXPECT_EQ(TextOf("reward.text"), "You received 1,000 coins!");
    TapAll({"reward.close", "menu.daily"});
    WatchVideo("daily.next");
    EXPECT_EQ(TextOf("reward.text"), "You received 2 fuel!");
    Tap("reward.close");

    Do(fmt::format("clock {}", Day));
    Tap("menu.daily");
    // The ids count from 0, so status1 is the second day, which was taken early and is not paid
    // again when it comes.
    EXPECT_EQ(TextOf("daily.status1"), "CLAIMED!");
    EXPECT_FALSE(CanTap("daily.claim"));
    // The fourth day is counted down in hours and minutes, here a little under 36 hours.
    EXPECT_THAT(TextOf("daily.status3"), testing::StartsWith("35:5"));

    Do(fmt::format("clock {}", 2 * Day));
    // The calendar is left and opened again so that it is filled in for the new date. The third
    // day went by unclaimed and stays lost.
    TapAll({"daily.back", "menu.daily"});
    EXPECT_EQ(TextOf("daily.status2"), "SKIPPED");
    EXPECT_EQ(TextOf("daily.day"), "DAY 4");
    TapAll({"daily.claim", "reward.close", "menu.daily"});
    // The fourth day pays 750 on top of the 1500.
    EXPECT_EQ(Status().coins, 2250);
    EXPECT_FALSE(Saved<GameData>().FindMode(GameModes::KNOCKOUT)->IsModeLocked);

    // Moving the clock back must not make a day claimable twice.
    Do(fmt::format("clock {}", -10 * Day));
    TapAll({"daily.back", "menu.daily"});
    EXPECT_FALSE(CanTap("daily.claim") || CanTap("daily.next")) << "the clock was set back";
}

TEST_F(MenuJourney, OnlyAConfiguredLinkHasAButton) {
    // Comes before the launch. Only the store page is given a link, so the privacy button has
    // nothing to open and must not be offered.
    Configure(R"({"links.storePage": "https://store.example/kneedown"})");
    OpenMenu();
    EXPECT_TRUE(CanTap("menu.rate"));
    EXPECT_FALSE(CanTap("menu.privacy"));
}

}  // namespace
}  // namespace kd
