#include "content/templates/OpponentPace.h"

#include "bike/BikeControl.h"
#include "foundation/data/BikePersistentData.h"
#include "foundation/data/Data.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "platform/core/Assets.h"
#include "race/ai/AIProgressionHandler.h"
#include "race/ai/AIStatsManager.h"

namespace kd {
namespace {

/// The first cup's riders ride this far below the pace of the table, in km/h, which the catch-up takes them above.
constexpr float ChasingLift = 10;
/// How much quicker the riders steer with each level, in steerHandling.
constexpr float SteeringGrowth = 0.1f;
/// The races of the other modes are as hard as the career was this many levels ago.
constexpr int LevelsBack = 4;

/// The career level whose riders the race of this level of the current mode is against.
int FieldLevel(int level) {
    const auto& race = Shared<GameplayData>();
    if (race.gameMode == GameModes::CAMPAIGN) return level;
    const int newest = Shared<GameData>().FindMode(GameModes::CAMPAIGN)->GetTotalLevelUnlocked() - 1;
    const int lastForThisBike = int(Data::GetCurrentBikeClass()) * LevelsPerCup - 1;
    return std::max(level, std::min(newest, lastForThisBike) - LevelsBack);
}

const BikeInputVariables& PaceAt(int level) {
    const auto& levels = Shared<OpponentTuning>().levels;
    return levels[Clamp(FieldLevel(level), 0, int(levels.size()) - 1)];
}

/// -0.5 for the slowest bike of its class in the catalogue, 0.5 for the fastest, by the top speed that each can be
/// upgraded to: the catalogue's own speeds take the player's upgrades once the saves are read.
float PlaceInClass(int catalogueIndex) {
    const auto& catalogue = Shared<BikePersistentData>().data;
    const Bikes& bike = catalogue.at(catalogueIndex);
    const auto speedOf = [](const Bikes& entry) { return entry.maxStats.topSpeedMax; };
    float slowest = speedOf(bike), fastest = speedOf(bike);
    for (const Bikes& other : catalogue) {
        if (other.classCategory != bike.classCategory) continue;
        slowest = std::min(slowest, speedOf(other));
        fastest = std::max(fastest, speedOf(other));
    }
    return fastest > slowest ? (speedOf(bike) - slowest) / (fastest - slowest) - 0.5f : 0;
}

BikeInputVariables RiddenOn(BikeInputVariables stats, float share) {
    stats.topSpeed *= share;
    stats.BaseMotorRPMAdjustor *= share;
    return stats;
}

}  // namespace

void SetOpponentPace(SceneObject& bike, int catalogueIndex) {
    const auto& tuning = Shared<OpponentTuning>();
    const auto& race = Shared<GameplayData>();
    const float share = 1 + tuning.bikeSpread * PlaceInClass(catalogueIndex);
    const BikeInputVariables stats = RiddenOn(PaceAt(race.CurrentLevel), share);

    auto& control = bike.Get<BikeControl>();
    control.bikeSetting.bikePower *= stats.BaseMotorRPMAdjustor;
    control.bikeWheels.setting.brakeScale *= stats.stiffness / tuning.shared.stiffness;

    auto& levels = bike.Get<AIStatsManager>().levelBasedAI;
    for (int level = 0; level < int(levels.size()); ++level) levels[level] = RiddenOn(PaceAt(level), share);
    if (race.CurrentAnalyticsTrophieCup != CategoryClass::Rookie) return;
    // The first cup's riders keep the shared stats that the level has raised, at the pace of their own bikes; the
    // catch-up works from there.
    BikeInputVariables& own = levels[Clamp(race.CurrentLevel, 0, int(levels.size()) - 1)];
    own = tuning.shared;
    own.topSpeed *= share;
    control.bikeInputsVariables = &own;
}

void AddOpponentProgression(SceneObject& object) {
    // The shared stats start each race as designed, so that what the level adds to them is the level's own and a
    // retry is no harder than the first try. The torque level stays as the level selection drew it.
    BikeInputVariables& shared = Shared<OpponentTuning>().shared;
    const float drawn = shared.aIRpm;
    shared = Assets::Load<OpponentTuning>(OpponentTuning::AssetFile).shared;
    shared.aIRpm = drawn;

    auto& progression = object.Add<AIProgressionHandler>();
    progression._baseSpeed = PaceAt(Shared<GameplayData>().CurrentLevel).topSpeed - ChasingLift;
    // The table of levels carries the pace and the brakes, and the torque level is drawn afresh only when a level is
    // chosen, so that its growth would add up over retries. The steering quickens a little with the level: at the
    // handler's own rate the last cup's riders would be too twitchy to stay off the fences.
    progression._speedGrowthRate = progression._rpmGrowthRate = progression._brakesGrowthRate = 0;
    progression._steeringGrowthRate = SteeringGrowth;
}

}  // namespace kd
