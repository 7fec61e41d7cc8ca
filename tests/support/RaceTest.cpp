/*
 * Loads the race scene, takes the bikes away from physics, control and AI, and moves them along
 * the waypoints frame by frame. A test sets up a mode and a level, calls StartRace, then rides the
 * bikes and checks what the race makes of it. The rides share travelled_, the distance of each
 * bike along the waypoint line, and astray_, its place while it is off that line. AwaitStart sizes
 * the first and places the bikes, so it must come before a ride.
 */
#include "support/RaceTest.h"

#include "bike/BikeControl.h"
#include "content/Game.h"
#include "foundation/data/LevelTables.h"
#include "platform/physics/RigidBody.h"
#include "platform/ui/Ui.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "race/LevelSetup.h"
#include "race/WaypointsSystem.h"
#include "race/ai/BikeAIDriver.h"

namespace kd {
namespace {

/// From a waypoint to the next, round the whole lap.
std::pair<Vec3, Vec3> Segment(std::size_t index) {
    const auto& points = WaypointsSystem::instance->LapTrackingPoints;
    return {points[index]->Position(), points[(index + 1) % points.size()]->Position()};
}

}  // namespace

RaceTest::RaceTest() {
    InstallGame();
    race.IsTutorial = false;
    Shared<OnAcknowledgeChanged>().AcknowledgeEvent.Subscribe(
        *this, [this](const AcknowledgeData& announcement) { announcements.push_back(announcement); });
}

void RaceTest::Select(GameModes mode, int level) {
    if (const auto stats = game.FindMode(mode)) game.CurrentGameModeStats = stats;
    race.gameMode = mode;
    race.CurrentLevel = level;
    race.CurrentAnalyticsTrophieCup = CupOfLevel(level);
}

void RaceTest::SetUpCareer(int level) {
    Select(GameModes::CAMPAIGN, level);
    SetUpCareerLevel(level);
}

void RaceTest::SetUpRace(GameModes mode, ObjectiveType type, int successValue, int opponents) {
    auto& career = Shared<CampaignModeDetails>();
    CampaignData& level = career.LevelsData[0];
    level.NumberOfOpponents = opponents;
    // A successValue of 3 means three laps for FinishTheRace; with any other type the race has one
    // lap.
    level.NumberOfLaps = type == ObjectiveType::FinishTheRace ? float(successValue) : 1;
    level.Position = successValue;
    level.time = type == ObjectiveType::KnockoutRace ? 5 : 0;
    level.levelCashReward = 1000;
    level.levelObjectives = {
        std::make_shared<LevelObjective>(Objective{.SuccessValue = float(successValue), .Type = type})};
    career.tournamentPasses = 2;
    SetUpCareer(0);
    // SetUpCareer has just selected CAMPAIGN, so the wanted mode must be selected after it.
    Select(mode);
}

void RaceTest::StartRace() {
    Scenes::Load("Tarmix_Gameplay");
    AwaitStart();
}

void RaceTest::AwaitStart() {
    ASSERT_TRUE(RunUntil([] { return State() == GameState::CUTSCENE; }, 20));
    Frames(2);
    Scenes::FindFirst<CinematicCameraSystem>()->SkipCinematic();

    const int bikes = int(RaceManager::instance->motorBikes.size());
    travelled_.assign(bikes, 0);
    for (int i = 0; i < bikes; ++i) {
        SceneObject& bike = RaceManager::instance->GetMotorBike(i);
        // Kinematic, and with control and AI driver off, the bike stays where the test puts it.
        bike.Get<RigidBody>().SetKinematic(true);
        bike.Get<BikeControl>().SetEnabled(false);
        bike.Get<BikeAIDriver>().SetEnabled(false);
        Tracker(i).customUpdateDelay = 0;
        // With four bikes, bikes 1 to 3 start 12, 16 and 20 metres before the first waypoint, and
        // the player 24, behind them all.
        Place(i, -4 * float(i == 0 ? bikes + 2 : i + 2));
    }
    ASSERT_TRUE(RunUntil([] { return State() == GameState::GAMEPLAY; }, 10));
    Frames(3);
}

float RaceTest::LapLength() const {
    float length = 0;
    for (int i = 0; i < WaypointsSystem::instance->totalWaypoints; ++i) {
        length += glm::distance(Segment(i).first, Segment(i).second);
    }
    return length;
}

Vec3 RaceTest::PlaceAt(float metres) const {
    float left = Repeat(metres, LapLength());
    for (int i = 0; i < WaypointsSystem::instance->totalWaypoints; ++i) {
        const auto [from, to] = Segment(i);
        const float length = glm::distance(from, to);
        if (left <= length) return Lerp(from, to, left / length);
        left -= length;
    }
    // Reached only when rounding leaves a little over after the last segment, which ends at the
    // first waypoint.
    return Segment(0).first;
}

void RaceTest::Place(int bike, float distance) {
    travelled_[bike] = distance;
    astray_.erase(bike);
    RaceManager::instance->GetMotorBike(bike).SetPosition(PlaceAt(distance) + WorldUp);
}

void RaceTest::RideAcross(int bike, std::initializer_list<Vec3> via, std::optional<float> metres, float kmh) {
    SceneObject& object = RaceManager::instance->GetMotorBike(bike);
    object.Get<BikeControl>().speed = kmh;
    std::vector<Vec3> places(via);
    // The goal counts from the last distance on the line, whatever the detour: from 100, with
    // metres at 20, it is 120.
    if (metres) places.push_back(PlaceAt(travelled_[bike] += *metres));
    // Kept here: between physics steps the bike's object shows where its body was.
    Vec3 at = astray_.contains(bike) ? astray_[bike] : PlaceAt(travelled_[bike]);
    for (const Vec3 place : places) {
        while (at != place) {
            // At 36 km/h this is 10 m/s times the length of a frame. The loop ends when a step
            // lands exactly on the place, so kmh has to be above 0.
            at = MoveTowards(at, place, kmh / 3.6f * FrameTime);
            object.SetPosition(at + WorldUp);
            Frames();
        }
    }
    astray_.erase(bike);
    if (!metres) astray_[bike] = at;
    Frames(2);
}

void RaceTest::Ride(int bike, float metres, float kmh) {
    // Counted along the line, so a bike that was astray jumps back to it at the first step.
    const float goal = travelled_[bike] + metres;
    RaceManager::instance->GetMotorBike(bike).Get<BikeControl>().speed = kmh;
    while (travelled_[bike] != goal) {
        Place(bike, MoveTowards(travelled_[bike], goal, kmh / 3.6f * FrameTime));
        Frames();
    }
    Frames(2);
}

void RaceTest::Finish(std::initializer_list<int> bikes) {
    for (const int bike : bikes) {
        // What is left of the race: with two laps of 500 metres and a bike at -24, it rides 1024.
        Ride(bike, LapLength() * float(RaceManager::instance->TotalLaps()) - travelled_[bike], 3000);
        EXPECT_TRUE(Tracker(bike).isLapCompleted);
    }
}

GameState RaceTest::AwaitResults() {
    // Running out of time is no failure here: the state as it then stands is returned for the
    // caller to check.
    RunUntil([] { return State() == GameState::LEVELCOMPLETE_PODIUM || State() == GameState::LEVELFAIL; }, 15);
    RunFor(0.5f);
    return State();
}

std::vector<std::string> RaceTest::Column(std::string_view id) {
    std::vector<std::string> texts;
    for (const WidgetInfo& widget : Shared<Ui>().VisibleWidgets()) {
        if (widget.id == id) texts.push_back(widget.text);
    }
    return texts;
}

int RaceTest::SavedCoins() const {
    return FromJson<int>(JsonValue::Parse(SavedText("GameData.json"), "GameData.json")["TotalCoins"]);
}

}  // namespace kd
