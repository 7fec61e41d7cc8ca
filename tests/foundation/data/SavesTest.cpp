/*
 * Checks what the game writes to its save files and what it makes of them at the next start,
 * whether they are whole, damaged, out of range or written by hand. Most tests change records in
 * memory or put a text in place of a file, call Relaunch, and then compare both the live records
 * and the files. Relaunch's callback acts between the two runs, which is where files are replaced
 * and the clock is moved. The last two tests are about the writing itself: competing requests for
 * one file, and a process killed in the middle of a save.
 */
#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "foundation/data/PlayerSessionManager.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/core/Files.h"
#include "platform/device/Device.h"
#include "support/PlayerDataTest.h"

namespace kd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The keys of a document in their order, nested in braces. A list stands for its first item.
std::string Shape(const JsonValue& json) {
    // An empty list adds nothing, while an empty object gives {}. For example
    // {"a":1,"b":[{"c":2}]} becomes {a b{c}}, so the keys inside a list can be compared only if it
    // has an item.
    if (json.IsArray()) return json.Items().empty() ? "" : Shape(json.Items().front());
    if (!json.IsObject()) return "";
    std::string keys;
    for (const std::string& key : json.Keys()) keys += (keys.empty() ? "" : " ") + key + Shape(json[key]);
    return "{" + keys + "}";
}

class SavesTest : public PlayerDataTest {
protected:
    // Reads the file and not the record in memory, so an expectation on it shows that the value
    // was really written.
    template <class T>
    T Saved() const {
        return FromJson<T>(JsonValue::Parse(SavedText(std::string(T::SaveName) + ".json"), T::SaveName));
    }
};

TEST_F(SavesTest, TheFirstStartWritesEveryFileForANewPlayer) {
    // These three are written on a single line, the ones below with indentation. The brace is
    // asked for as well because a text without content has no line break either.
    for (const char* compact : {"GameSaveData.json", "BikeSaveData.json", "BikerSaveData.json"}) {
        EXPECT_THAT(SavedText(compact), AllOf(HasSubstr("{"), Not(HasSubstr("\n")))) << compact;
    }
    for (const char* pretty :
         {"GameData.json", "ShopData.json", "ChampionLevelSaveStatus.json", "EliminationLevelSaveStatus.json",
          "SeasonpassSaveStatus.json", "player_session_android.json"}) {
        EXPECT_THAT(SavedText(pretty), HasSubstr("{\n")) << pretty;
    }

    const auto bikes = Saved<BikeSaveData>().data;
    ASSERT_EQ(bikes.size(), Data::bikePersistentData->data.size());
    // The save gets one entry for each bike in the catalogue, with the catalogue's speed, and only
    // the first bike is unlocked.
    for (std::size_t i = 0; i < bikes.size(); ++i) {
        EXPECT_EQ(bikes[i].islocked, i != 0);
        EXPECT_EQ(bikes[i].currentSpeed, Data::bikePersistentData->data[i].topSpeed);
    }
    EXPECT_EQ(Data::gameSaveData.sessionCount, 1);
    EXPECT_EQ(Data::gameSaveData.previousSessionDateTime, "2030-05-10 00:00:00");
    EXPECT_TRUE(Shared<GameplayData>().IsTutorial);
    EXPECT_EQ(Shared<GameplayData>().AudioVolume.EngineVolume, 1);
    // Both records point to one object. A control mode chosen through GameplayData is therefore
    // saved with GameData, whose file holds the ControlSetting key.
    EXPECT_EQ(Shared<GameplayData>().ControlSetting, Shared<GameData>().ControlSetting);
}

TEST_F(SavesTest, TheSecondStartKeepsUpgradesChoicesAndCounters) {
    Data::bikeSaveData.data[2].islocked = false;
    // The selection that survives is the last unlocked one: after the restart the index is 2 again
    // and not the 7 that is set further down.
    Data::CurBikeIndex = MainMenuUIHandler::lastUnlockedBikeSelected = 2;
    const float stock = Data::CurrentBike().topSpeed;
    Data::CurrentBike().SetSpeedDifferential(1);
    const float upgraded = Data::CurrentBike().topSpeed;
    Data::CurBikeIndex = 7;  // only looked at in the garage
    Shared<GameData>().TotalCoins = 4321;
    Shared<GameplayData>().ControlSetting->ControlMode = ControlMode::tilt;
    PlayerSessionManager::Instance->UpdateMainMenuStatus(true);
    PlayerSessionManager::Instance->MarkGameAsPlayed();

    Relaunch([&] { wallClock = wallClock.AddDays(3); });

    EXPECT_EQ(Data::CurBikeIndex, 2);
    // The saved speed must come back exactly as it was, without the upgrade being applied to it a
    // second time. The comparison with stock below makes sure that there was an upgrade to lose.
    EXPECT_EQ(Data::CurrentBike().topSpeed, upgraded);
    EXPECT_GT(upgraded, stock);
    EXPECT_EQ(Shared<GameData>().TotalCoins, 4321);
    EXPECT_EQ(Shared<GameplayData>().ControlSetting->ControlMode, ControlMode::tilt);
    EXPECT_EQ(Data::gameSaveData.sessionCount, 2);
    // Three days have passed, but the date is that of the session before this one, so it still
    // shows the first start.
    EXPECT_EQ(Data::gameSaveData.previousSessionDateTime, "2030-05-10 00:00:00");
    const Session& session = PlayerSessionManager::Instance->currentSession.session;
    EXPECT_EQ(session.is_in_main_menu, 0);
    EXPECT_EQ(session.has_played_game, 1);
}

TEST_F(SavesTest, BikesThatAreNewToTheSaveAreLockedAndHaveTheCataloguesStats) {
    // Read before the restart, because loading a save writes its stats into the catalogue's
    // entries, as the 151.5 below shows.
    const float lastTopSpeed = Data::bikePersistentData->data.back().topSpeed;
    Relaunch([&] {
        // The save knows two bikes and the catalogue more. The rest must be added as locked, while
        // the unlocked second bike keeps its own speed.
        WriteSave("BikeSaveData.json", R"({"data":[{"islocked":false},{"islocked":false,"currentSpeed":151.5}]})");
    });

    EXPECT_FALSE(Data::bikeSaveData.data[1].islocked);
    EXPECT_EQ(Data::bikePersistentData->data[1].topSpeed, 151.5f);
    EXPECT_TRUE(Data::bikeSaveData.data.back().islocked);
    EXPECT_EQ(Data::bikePersistentData->data.back().topSpeed, lastTopSpeed);
    EXPECT_EQ(Saved<BikeSaveData>().data.back().currentSpeed, lastTopSpeed);
}

TEST_F(SavesTest, ADamagedFileIsKeptAsideAndCostsOnlyItsOwnRecord) {
    // The cases cover a text that breaks off, values of the wrong type, a root that is no object,
    // and raw bytes. The bytes are given with their length because a string built without it would
    // end at the leading zero.
    const struct {
        std::string file, text;
    } cases[] = {
        {"GameData.json", R"({"TotalCoins": 77, "PlayerN)"},
        {"GameData.json", R"({"TotalCoins": 77, "TournamentPasses": "many"})"},
        {"GameSaveData.json", R"({"xP": 77, "dailyRewardCollectedCheck": 3})"},
        {"GameSaveData.json", "[1, 2]"},
        {"BikeSaveData.json", std::string("\0\xff\xfe", 3)},
        {"SeasonpassSaveStatus.json", R"({"groupA": []})"},
        {"player_session_android.json", "null"},
    };
    const int startingCoins = Shared<GameData>().TotalCoins;
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(fmt::format("{}: {}", file, text));
        // These differ from the starting values, so a record whose file is whole can be seen to
        // keep them, and one whose file is damaged to start afresh.
        Shared<GameData>().TotalCoins = 999;
        Data::gameSaveData.xP = 888;
        Relaunch([&] { WriteSave(file, text); });

        // The damaged text is kept unchanged under the .bad name, while a new file that can be
        // read takes its place.
        EXPECT_EQ(SavedText(file + ".bad"), text);
        EXPECT_TRUE(JsonValue::Parse(SavedText(file), file).IsObject());
        EXPECT_GT(Logged(file + ".bad"), 0);
        // Some of the damaged texts hold a readable 77 before the bad part. It must not get
        // through: the record goes back to its starting value as a whole.
        EXPECT_EQ(Shared<GameData>().TotalCoins, file == "GameData.json" ? startingCoins : 999);
        EXPECT_EQ(Data::gameSaveData.xP, file == "GameSaveData.json" ? 0 : 888);
        EXPECT_GT(Data::CurrentBike().topSpeed, 0);
    }
}

TEST_F(SavesTest, ASaveThatDoesNotFitTheTablesIsBroughtIntoRange) {
    // Each text here can be parsed, but holds numbers beyond their range or lists that are too
    // short. Such a file is repaired value by value, so what does fit has to survive.
    Relaunch([&] {
        WriteSave("BikerSaveData.json", "");
        WriteSave("BikeSaveData.json", R"({"data":[{"rpmTimesUpgraded":9}],"curBikeIndex":99})");
        WriteSave("GameSaveData.json",
                  R"({"region":500,"days":-2,"Fuel":50,"xP":5,"dailyRewardCollectedCheck":[true]})");
        WriteSave("GameData.json", R"({"NewModes":[{"gameMode":2,"levels":[{"isObjectiveComplete":true}]}],
                                       "StateTrophies":{"Trophies":2,"level":[true]}})");
        WriteSave("ChampionLevelSaveStatus.json", R"({"IsModeUnlocked":true,"TotalLevelsUnlocked":40,
            "championLevels":[{"playersAggregates":[{"AggregatePoints":25}]}]})");
    });

    // There is no bike 99, so the choice falls back to the first one, which has to be unlocked to
    // be ridden.
    EXPECT_EQ(Data::CurBikeIndex, 0);
    EXPECT_FALSE(Data::bikeSaveData.data[0].islocked);
    // A stat has three upgrade steps, so 9 is cut down to 3.
    EXPECT_EQ(Data::bikeSaveData.data[0].rpmTimesUpgraded, 3);
    EXPECT_FALSE(Saved<BikerSaveData>().data.at(0).islocked);

    const GameSaveData& save = Data::gameSaveData;
    // The region 500 and the days -2 become 0 and the fuel 50 is cut to the tank's 10, while xP is
    // in range and stays 5.
    EXPECT_THAT((std::array{save.region, save.days, save.Fuel, save.xP}), ElementsAre(0, 0, 10, 5));
    // The list is filled up to 28 days behind the one saved entry.
    EXPECT_EQ(save.dailyRewardCollectedCheck.size(), 28u);
    EXPECT_TRUE(save.dailyRewardCollectedCheck[0]);

    const GameData& game = Shared<GameData>();
    // Saved modes are matched by gameMode and not by position. The file's only entry is for mode
    // 2, so its finished level must turn up under KNOCKOUT, while the campaign keeps the first
    // place with all 50 levels.
    EXPECT_EQ(game.NewModes[0]->gameMode, GameModes::CAMPAIGN);
    EXPECT_EQ(game.NewModes[0]->levels.size(), 50u);
    EXPECT_TRUE(game.FindMode(GameModes::KNOCKOUT)->levels[0].isObjectiveComplete);
    EXPECT_EQ(game.StateTrophies.level->size(), 10u);
    EXPECT_EQ(game.StateTrophies.TrophieProgress(), 1);

    const auto& series = Shared<ChampionLevelSaveStatus>();
    // 40 is more than the table has, so the count is cut to the number of levels. The list of
    // racers is filled up to 8 and keeps the 25 points of its first entry.
    EXPECT_EQ(series.TotalLevelsUnlocked, int(series.championLevels.size()));
    EXPECT_EQ(series.championLevels[0].playersAggregates.size(), 8u);
    EXPECT_EQ(series.championLevels[0].playersAggregates[0].AggregatePoints, 25);
}

TEST_F(SavesTest, AHandWrittenFileComesBackWithTheSameKeysInTheSameOrder) {
    // Both texts stop inside the data list. The same string can then serve to write the file and,
    // as a prefix, to check it, even if entries for further riders or bikes follow.
    const std::string riders = R"({"data":[{"islocked":false,"AdCounter":0},{"islocked":false,"AdCounter":2})";
    const std::string bike = R"({"data":[{"islocked":false,"AdCounter":1,"rpmTimesUpgraded":1,"speedTimesUpgraded":2,)"
                             R"("steerTimesUpgraded":3,"brakeTimesUpgraded":0,"currentRPM":1.1,"currentSteer":4.5,)"
                             R"("currentTorq":11600.5,"currentSpeed":150.25})";
    Relaunch([&] {
        WriteSave("BikerSaveData.json", riders + R"(], "unknown": 1, "curBikerIndex": 1})");
        WriteSave("BikeSaveData.json", bike + "]}");
    });
    Relaunch();

    // The ending leaves no room between the list and curBikerIndex, so the unknown key has to be
    // gone.
    EXPECT_THAT(SavedText("BikerSaveData.json"),
                AllOf(testing::StartsWith(riders), testing::EndsWith(R"(],"curBikerIndex":1})")));
    // 1.1 has no exact binary form, so this also asks that a number be written back as short as it
    // was read.
    EXPECT_THAT(SavedText("BikeSaveData.json"), testing::StartsWith(bike));
}

// Renaming a field renames its key, and every player would lose that value.
TEST_F(SavesTest, TheKeysOfTheFilesNeverChange) {
    const std::pair<const char*, const char*> files[] = {
        {"GameSaveData.json",
         "{knockoutUnlockCounter isFuelSystem music sounds savedControls savedThrottle fpsSaved "
         "anistropicTexturesSaved antiAliasSaved textureResolutionSaved shadowsSaved savedSpeedUnits crashImpact "
         "languageSelected playersAge licenseCategory region persistentRegion CountryName cash500Counter "
         "cash750Counter cash1000Counter cash1500Counter radars guides guidelines musicVolume soundVolume "
         "engineVolume masterVolume sensitivityButtons sensitivityTilt sensitivitySwipe screenResolutionSaved "
         "drivenDistance playTime currentDeviceTier playerGender maxFuel previousUnlimitedTime previousFuelTime "
         "Fuel xP dailyRewardCollectedCheck previousDateTime days availableDaysReward sessionCount "
         "previousSessionDateTime sessionChanged isSeasonPassEvent seasonPassEventsCompleted "
         "seasonPassSavedData{seasonPassRacesCompleted maxSeasonPassRaces opponents{opponentName opponentId "
         "isKnockedOut}} cash_500 cash_750 cash_1000 cash_1500}"},
        {"GameData.json",
         "{PlayerName Current_SceneType CurrentGameModeStats{gameMode IsModeLocked levels{objective finishRaceOn "
         "isObjectiveComplete} TotalLevelUnlocked} CurrentModeStats{CurrentMode IsModeLocked TotalLevelUnlocked "
         "numberOfWins numberOfLoses Objectives{} winStat} ModeStatsList{CurrentMode IsModeLocked "
         "TotalLevelUnlocked numberOfWins numberOfLoses Objectives{} winStat} NewModes{gameMode IsModeLocked "
         "levels{objective finishRaceOn isObjectiveComplete} TotalLevelUnlocked} TotalCoins TournamentPasses "
         "currentCup IsTutorial IsMenuTutorial TutorialStepCount ControlSetting{AccelerationType ControlMode} "
         "AudioVolume{SoundVolume MusicVolume EngineVolume MasterVolume} CurrentRewardType AllGameUnlocked "
         "DailyMissionUnlocked DailyMissionDayID DailyMissionTime DailyRewardReceived PreviousDayRewardReceived "
         "DR_NextDayRewardReceived DR_NextDayRewardAvailable DR_DayRewardNumber DR_MAXDayRewardNumber "
         "DR_UnlockDayNumber DR_NextDayRewardNumber BonusLevelTileDifference BonusLevelAvailable BonusMissionTime "
         "BonusNotificationSet RookieTrophies{Trophies level} AmateurTrophies{Trophies level} "
         "StateTrophies{Trophies level} NationalTrophies{Trophies level} WorldTrophies{Trophies level}}"},
        {"ChampionLevelSaveStatus.json",
         "{CurrentMode IsModeUnlocked TotalLevelsUnlocked championLevels{IsLevelCompleted "
         "playersAggregates{AggregatePoints PlayerName}}}"},
        {"EliminationLevelSaveStatus.json",
         "{CurrentMode IsModeUnlocked TotalLevelsUnlocked eliminationLevels{IsLevelCompleted "
         "playersAggregates{AggregatePoints PlayerName}}}"},
        {"SeasonpassSaveStatus.json",
         "{CurrentMatch groupA{quarterFinals{Name} semiFinals{Name} finals{Name}} groupB{quarterFinals{Name} "
         "semiFinals{Name} finals{Name}} Winner{Name}}"},
        {"player_session_android.json",
         "{session{is_first_time is_in_main_menu has_played_game last_played_timestamp}}"},
    };
    // Shape gives nothing for an empty list, so the keys under opponents appear only if the save
    // holds an opponent. The season pass is therefore set up before the restart.
    Data::SeasonPassSettings(1);
    Relaunch();
    // Comparing whole strings makes the order of the keys count as well as their names.
    for (const auto& [file, keys] : files) EXPECT_EQ(Shape(JsonValue::Parse(SavedText(file), file)), keys) << file;
}

TEST_F(SavesTest, LeavingTheScreenSavesCoinsAndFuelButNeverBeforeTheyAreLoaded) {
    Shared<GameData>().TotalCoins = 111;
    FuelSystemManager::Instance->SubtractFuel(3);
    // Pausing has to save by itself, as nothing else here asks for it. The full tank of 10 less 3
    // gives the 7.
    engine->SetPaused(true);
    EXPECT_EQ(Saved<GameData>().TotalCoins, 111);
    EXPECT_EQ(Saved<GameSaveData>().Fuel, 7);

    Restart();
    Spawn<GameDataManager>();
    // Focus is lost right after the manager appears, while the records still hold starting values.
    // Saving at that moment would replace the 111 coins in the file.
    engine->SetFocused(false);
    Restart();
    EXPECT_EQ(Saved<GameData>().TotalCoins, 111);
}

TEST_F(SavesTest, TheLastRequestForAFileWinsWhicheverWayItIsWritten) {
    auto& series = Shared<ChampionLevelSaveStatus>();
    // The loop counts with the saved field itself, so each request carries another value, from 0
    // to 19, and the field is left at 20.
    for (series.TotalLevelsUnlocked = 0; series.TotalLevelsUnlocked < 20; ++series.TotalLevelsUnlocked) {
        Data::SaveChampionDataAsync();
    }
    GameDataManager::instance->UpdateChampionData();
    // Changed after the last request, so 99 must not reach the file. A late background write must
    // not bring back a value below 20 either.
    series.TotalLevelsUnlocked = 99;
    EXPECT_EQ(Saved<ChampionLevelSaveStatus>().TotalLevelsUnlocked, 20);
}

TEST_F(SavesTest, AProcessThatIsKilledWhileSavingLeavesAWholeFile) {
    const auto path = SaveManager::PathOf(GameData::SaveName);
    const std::string text = SavedText("GameData.json");
    // Delays of 1 to 10 ms let the kill land at different points of a write.
    for (int milliseconds = 1; milliseconds <= 10; ++milliseconds) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child writes until it is killed.
        if (saver == 0) {
            // The loop never ends, so the child cannot return into the test framework and run the
            // remaining tests a second time.
            for (;;) WriteFileAtomically(path, text);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        kill(saver, SIGKILL);
        // Waits until the child is really gone, so that nothing writes to the file while it is
        // being read, and no dead process is left behind.
        waitpid(saver, nullptr, 0);
        // The child writes the text that is already there, so the old and the new file look alike
        // and any difference means a partial write.
        ASSERT_EQ(ReadFile(path), text);
    }
}

}  // namespace
}  // namespace kd
