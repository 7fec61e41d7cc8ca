/*
 * Checks the rules that the game's records and designer tables keep: upgrade steps, cups and
 * licences, quality presets, the drawing of names and flags, and the refusal of bad table data.
 * Tests change the shared records directly and read back the result. Those on bad data edit the
 * text of the real asset, parse it and then call Check, which is the step that refuses it.
 */
#include <regex>
#include <set>

#include "foundation/data/FlagsCollection.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/ModeTables.h"
#include "foundation/data/PlayerNames.h"
#include "platform/render/Texture.h"
#include "support/PlayerDataTest.h"

namespace kd {
namespace {

using RecordsTest = PlayerDataTest;

TEST_F(RecordsTest, ThreeUpgradeStepsEndExactlyOnTheMaximum) {
    Bikes bike{.rpm = 40, .maxStats = {.rpmMax = 100}};
    // Step n adds n thirds of what is still missing to the maximum: 40 + 60/3 = 60, then 60 + 40 *
    // 2/3 = 86.67, and the third step adds the whole rest. The last expectation reads the saved
    // record, so the step also writes there.
    bike.SetRpmDifferential(1);
    EXPECT_FLOAT_EQ(bike.rpm, 60);
    bike.SetRpmDifferential(2);
    EXPECT_NEAR(bike.rpm, 86.67, 0.01);
    EXPECT_FALSE(bike.CheckRpm());
    bike.SetRpmDifferential(3);
    EXPECT_EQ(Data::bikeSaveData.data[0].currentRPM, 100);
}

TEST_F(RecordsTest, TheCareersProgressSetsTheCupAndNeverLowersTheLicence) {
    using enum CategoryClass;
    const struct {
        int unlocked;
        CategoryClass cup;
        // The rows run in order on one record, each starting from what the row before left behind.
        // 61 belongs to no cup and leaves Amateur standing, while 21 goes back to State but keeps
        // the licence 5 that was reached at 55.
        int licence;
    } steps[] = {{10, Rookie, 0}, {11, Amateur, 1}, {61, Amateur, 1}, {40, National, 3},
                 {41, World, 4},  {55, World, 5},   {21, State, 5}};
    GameData& game = Shared<GameData>();
    for (const auto& [unlocked, cup, licence] : steps) {
        game.NewModes[0]->TotalLevelUnlocked = unlocked;
        game.SetCupsStatus();
        EXPECT_EQ(game.currentCup, cup) << unlocked;
        EXPECT_EQ(Data::gameSaveData.licenseCategory, licence) << unlocked;
    }
}

TEST_F(RecordsTest, ACopyOfACupSharesItsFlagsButNotItsCount) {
    TrophieCup& cup = Shared<GameData>().RookieTrophies;
    const TrophieCup copy = cup;
    // Progress is read before each level is completed, so it equals the number of levels done so
    // far. The ends, -1 and 10, lie outside the ten levels and must change nothing.
    for (int level = -1; level <= 10; ++level) {
        EXPECT_EQ(copy.TrophieProgress(), Clamp(level, 0, 10));
        cup.CompleteTrophieLevel(level, true);
    }
    // The first call turns the full set of flags into one trophy and clears them, so the second
    // finds nothing to count. The copy sees the cleared flags but keeps its own count of 0.
    cup.UpdateTrophieCounter();
    cup.UpdateTrophieCounter();
    EXPECT_EQ(cup.Trophies, 1);
    EXPECT_EQ(copy.Trophies, 0);
    EXPECT_EQ(copy.TrophieProgress(), 0);
}

TEST_F(RecordsTest, ATierWithoutAPresetTakesTheLastAndChangesNothing) {
    QualitySetting setting = Shared<GameplayData>().qualitySetting;
    EXPECT_EQ(setting.GetDeviceTierSettingsData(DeviceTier::Mid).DeviceTier, DeviceTier::Mid);
    EXPECT_EQ(setting.CurrentQuality, Quality::Beautiful);

    // Low loses its preset here, so the lookup falls back to the last one, High, and the current
    // quality number stays at 1.
    setting.deviceCatagory.erase(setting.deviceCatagory.begin());
    EXPECT_EQ(setting.GetDeviceTierSettingsData(DeviceTier::Low).DeviceTier, DeviceTier::High);
    EXPECT_EQ(setting.CurrentQualityNumber, 1);
}

TEST_F(RecordsTest, NoOpponentGetsThePlayersNameOrAnothersName) {
    const auto& all = NameGenerator::NameUtility::CurrentNamesList().names;
    Shared<GameData>().PlayerName = all[5];
    // These opponents and the player make one racer fewer than there are names. With so few to
    // spare, any repeat would leave the set short of its expected size.
    Shared<GameplayData>().NumberOfOpponents = int(all.size()) - 2;
    auto& racers = Shared<PlayerNames>();
    racers.GenerateNames();

    EXPECT_EQ(racers.playerNames[0], all[5]);
    EXPECT_EQ(std::set(racers.playerNames.begin(), racers.playerNames.end()).size(), all.size() - 1);
    EXPECT_THROW(NameGenerator::NameUtility::GetRandomNames(int(all.size()) + 1), Fault);
}

TEST_F(RecordsTest, OpponentsUseEveryFlagBeforeAnyComesAgain) {
    auto& flags = Shared<FlagsCollection>();
    std::set<int> seen;
    // The first flag is kept out of the set: 195 further draws use up the 196 flags, and the next
    // one begins the round again with the same flag.
    const int first = flags.GetFlag().FlagId;
    for (int i = 1; i < 196; ++i) seen.insert(flags.GetFlag().FlagId);
    EXPECT_EQ(seen.size(), 195u);
    EXPECT_EQ(flags.GetFlag().FlagId, first);

    const Bitmap& japan = flags.GetFlag(int(CountryNames::Japan)).FlagSprite.texture->Pixels();
    // The middle of this flag is red, which ties the picture to its country and not just to a
    // valid id.
    const Color32 disc = japan.At(japan.width / 2, japan.height / 2);
    EXPECT_GT(disc.r, 2 * disc.g);
    EXPECT_EQ(ParseEnum<CountryNames>("CôtedIvoire"), CountryNames(41));
}

TEST_F(RecordsTest, EachLevelsRecordTellsItsObjectiveAndTheCareerUsesEveryCircuitBothWays) {
    const auto expectTexts = [](const auto& table) {
        const auto& records = Shared<GameData>().FindMode(table.CurrentMode)->levels;
        // The table needs at least as many levels as the mode has records, since the index runs
        // over the records.
        for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].objective, table.LevelsData[i].objective);
    };
    expectTexts(Shared<CampaignModeDetails>());
    expectTexts(Shared<ChampionModeLevelData>());
    expectTexts(Shared<EliminationModeLevelData>());

    std::set<std::pair<TrackNames, TrackDirection>> layouts;
    for (const auto& level : Shared<CampaignModeDetails>().LevelsData)
        layouts.emplace(level.TrackName, level.trackDirection);
    // The set holds each pair of track and direction once, however many levels use it.
    EXPECT_EQ(layouts.size(), 20u);
}

TEST_F(RecordsTest, BadDesignerDataIsRefusedWithItsPlace) {
    const auto text =
        ReplaceAll(Assets::ReadBytes(BikePersistentData::AssetFile), R"("topSpeed": 150)", R"("topSpeed": 15)");
    // The changed number is still valid JSON of the right type, so reading succeeds and only Check
    // can object.
    const auto json = JsonValue::Parse(text, "bikes.json");
    BikePersistentData catalogue;
    ReadJson(json, catalogue);
    EXPECT_THAT([&] { catalogue.Check(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr("topSpeed")));
}

TEST_F(RecordsTest, ADrawOfWeatherOrDifficultyCanOnlyGiveADeclaredValue) {
    const struct {
        const char* key;
        int bound;
        bool isRefused;
    } bounds[] = {{"RandomWeather", 3, false},
                  {"RandomWeather", 4, true},
                  {"RandomLight", 4, false},
                  {"RandomDifficulty", 3, false},
                  {"RandomDifficulty", 4, true}};
    const std::string asset = Assets::ReadBytes(KnockOutLevelData::AssetFile);
    for (const auto& [key, bound, isRefused] : bounds) {
        SCOPED_TRACE(fmt::format("{} {}", key, bound));
        const std::regex setting(fmt::format(R"("{}": \d+)", key));
        // Without this, a key missing from the asset would leave the text unchanged and the case
        // would prove nothing.
        ASSERT_TRUE(std::regex_search(asset, setting));
        const auto json = JsonValue::Parse(std::regex_replace(asset, setting, fmt::format(R"("{}": {})", key, bound)),
                                           "knockout.json");
        KnockOutLevelData table;
        ReadJson(json, table);
        if (isRefused) {
            EXPECT_THAT([&] { table.Check(json); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(key)));
            continue;
        }
        table.Check(json);
        // One draw could miss a value at the edge of the range; 200 make it all but certain to
        // turn up.
        for (int draw = 0; draw < 200; ++draw) {
            EXPECT_TRUE(IsDeclared(table.weather()) && IsDeclared(table.light()) && IsDeclared(table.difficulty()));
        }
    }
}

}  // namespace
}  // namespace kd
