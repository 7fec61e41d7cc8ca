/*
 * Sets up a practice race and reports on its riders. Race reads its whole line into a levelData,
 * starts loading the gameplay scene, and has SetUpPractice write the shared game data before that
 * load is done. The crash counter and the autopilot hang on Driver::beforeFrame, so they work
 * during the frames that other commands run; the "racers" command joins the counter's totals with
 * the live state of the RaceManager.
 */
#include "bike/BikeControl.h"
#include "drive/Autopilot.h"
#include "drive/Driver.h"
#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/PlayerNames.h"
#include "progression/GameUnlockReward.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/TrackPoint.h"
#include "race/ai/OpponentTuning.h"

namespace kd {
namespace {

constexpr int MostOpponents = 11;
constexpr int MostLaps = 99;

/// The bike that the career has given the player by this level.
int BikeAt(int level) {
    int bike = 0;
    for (const auto& reward : GameUnlockReward::Rewards) {
        // A reward counts only for levels above its own: one at level 5 gives its bike from level
        // 6. The last match in the table wins, and 0 stands when there is none.
        if (reward.level < level) bike = reward.bike;
    }
    return bike;
}

TrackNames ReadTrack(Arguments& arguments) {
    const std::string word = arguments.Word();
    // A word that starts with a digit is an index and anything else a name, so "-1" fails as an
    // unknown name.
    if (!std::isdigit(word[0])) return Arguments::Named<TrackNames>(word);
    // A second Arguments over the one word reuses the checks of Integer(), which turns down "3x"
    // as well as an index past the last track.
    return TrackNames(Arguments(word).Integer(0, int(ValuesOf<TrackNames>().size()) - 1));
}

void SetUpPractice(const levelData& practice, int level) {
    // Goes first, so that the assignments below have the last word on the shared data.
    SetUpLevel(practice);
    auto& race = Shared<GameplayData>();
    race.gameMode = GameModes::PRACTICE;
    race.CurrentMode = Modes::QUICKRACE;
    race.CurrentLevel = level;
    race.TotalModeLevels = 1;
    race.CurrentAnalyticsTrophieCup = CupOfLevel(level);
    // A practice race pays nothing, whatever the level would have given.
    race.coinsReward = race.tournamentPassesReward = race.LevelReward = 0;
    race.IsTutorial = false;

    auto& game = Shared<GameData>();
    game.CurrentGameModeStats = std::make_shared<NewModeStats>(NewModeStats{.gameMode = GameModes::PRACTICE});
    game.Current_SceneType = Scene_Type::Tarmix_Gameplay;
    // The level chooses the bike here and, through its cup, the opponents' curve below, so one
    // number sets both sides of the race.
    Data::CurBikeIndex = BikeAt(level);
    Shared<OpponentTuning>().shared.SetAICurve(CupOfLevel(level));
    Shared<PlayerNames>().GenerateNames();
}

void Race(Driver& driver, Arguments& arguments, JsonWriter&) {
    levelData practice;
    practice.TrackName = ReadTrack(arguments);
    practice.trackDirection = TrackDirection(arguments.Choice({"forward", "backward"}));
    practice.NumberOfOpponents = arguments.Integer(0, MostOpponents);
    practice.NumberOfLaps = float(arguments.Integer(1, MostLaps));
    // The last argument: all of the line has been checked before the game is touched, so a wrong
    // word leaves it as it was.
    const int level = arguments.Integer(0, int(Shared<CampaignModeDetails>().LevelsData.size()) - 1);
    const Objective finish{
        .Title = "Finish the race", .Description = "PRACTICE", .SuccessValue = practice.NumberOfLaps};
    practice.levelObjectives = {std::make_shared<LevelObjective>(finish)};

    const auto isStarted = [] { return Scenes::Active().BuildIndex() > int(Scene_Type::Splash); };
    if (!driver.RunUntil(isStarted, 30)) throw std::runtime_error("the game has not started up");

    // The splash scene may be about to ask for the menu, which would then replace the race.
    if (Scenes::Active().BuildIndex() == int(Scene_Type::Splash)) {
        for (SceneObject* root : Scenes::Active().Roots()) root->SetActive(false);
    }

    // The data is written as the scene loads, so that nothing in the old one can change it again.
    const auto load = Scenes::Load(NameOf(Scene_Type::Tarmix_Gameplay));
    RaceManager::StopTracking();
    // Puts the state of the old scene out of the way, so that an "until" sent after this command
    // does not start from it.
    GameStateController::Instance->ChangeGameState(GameState::LOADING);
    driver.RunUntil([&] { return load->progress > 0; }, 5);
    // Falls between the two waits on purpose: the load has made progress, but the new scene is not
    // yet waited for to the end.
    SetUpPractice(practice, level);
    driver.RunUntil([&] { return load->isDone; }, 5);
}

/// How many times each rider of the race under way has come off, seen before every frame: a crash lasts far longer.
class CrashCount {
public:
    void Look() {
        const RaceManager* race = RaceManager::instance.Get();
        // The counts are kept by the address of the bike, so they must not outlive the race: a
        // different RaceManager, or none, clears them.
        if (race != race_) counts_.clear();
        race_ = race;
        if (!race) return;
        for (const auto& bike : race->motorBikes) {
            if (!bike) continue;
            const bool crashed = bike->Get<BikeControl>().crash;
            // A bike seen for the first time starts as not crashed, with a count of 0.
            auto& [wasCrashed, count] = counts_[bike.Get()];
            // Adds one only when the flag goes from false to true: false, true, true, false, true
            // over five frames counts 2.
            count += crashed && !wasCrashed;
            wasCrashed = crashed;
        }
    }

    int Of(const SceneObject& bike) const {
        // Uses find() because a const map cannot add an entry; a bike that no frame has seen yet
        // has 0 crashes.
        const auto seen = counts_.find(&bike);
        return seen == counts_.end() ? 0 : seen->second.second;
    }

private:
    const RaceManager* race_ = nullptr;
    std::map<const SceneObject*, std::pair<bool, int>> counts_;
};

void WriteRacer(JsonWriter& answer, const SceneObject& bike, bool isPlayer, int crashes) {
    const auto& tracker = bike.Get<TrackPoint>();
    const auto& control = bike.Get<BikeControl>();
    const Vec3 position = bike.Position();
    answer.BeginObject();
    answer.Field("name", tracker.playerName);
    answer.Field("player", isPlayer);
    answer.Field("rank", RankManager::instance->GetPlayerRank(tracker.playerName));
    answer.Field("lap", tracker.lapsCompleted);
    answer.Field("waypoint", tracker.activeWaypointIndex);
    answer.Field("speed", control.speed);
    answer.Field("position", std::array{position.x, position.y, position.z});
    answer.Field("finished", tracker.isLapCompleted);
    answer.Field("eliminated", control.IsEliminated);
    answer.Field("crashed", control.crash);
    answer.Field("time", tracker.myTime);
    answer.Field("crashes", crashes);
    answer.EndObject();
}

void Racers(const CrashCount& crashes, JsonWriter& answer) {
    answer.Key("racers");
    answer.BeginArray();
    // Without a race the array is written empty, and the command still succeeds.
    if (const RaceManager* race = RaceManager::instance.Get()) {
        for (const auto& bike : race->motorBikes) {
            // The first of motorBikes is taken to be the player's. Empty slots are left out, so an
            // index in the answer need not match one in motorBikes.
            if (bike) WriteRacer(answer, *bike, bike == race->motorBikes.front(), crashes.Of(*bike));
        }
    }
    answer.EndArray();
}

}  // namespace

void DefineRaceCommands(Driver& driver) {
    driver.Define("race", Race);
    // Shared by the subscriber that counts and the command that reads, and freed when the Driver
    // clears both.
    const auto crashes = std::make_shared<CrashCount>();
    driver.beforeFrame.Subscribe(driver, [crashes] { crashes->Look(); });
    driver.Define("racers", [crashes](Driver&, Arguments&, JsonWriter& answer) { Racers(*crashes, answer); });

    const auto autopilot = std::make_shared<Autopilot>();
    driver.beforeFrame.Subscribe(driver, [autopilot] { autopilot->Ride(); });
    driver.Define("autopilot", [autopilot](Driver&, Arguments& arguments, JsonWriter&) {
        // The index of the word is cast straight to Skill, so the words must stay in the order of
        // that enum's values.
        autopilot->SetSkill(Autopilot::Skill(arguments.Choice({"off", "on", "beginner"})));
    });
}

}  // namespace kd
