#include "content/templates/OpponentPace.h"

#include "bike/AIBikeControlInput.h"
#include "bike/BikeControl.h"
#include "foundation/data/Data.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "race/RaceManager.h"
#include "race/ai/AIProgressionHandler.h"
#include "race/ai/AIStatsManager.h"

namespace kd {
namespace {

/// A rider of the first cup who is just behind the player goes this much above its own pace, in km/h.
constexpr float ChasingLift = 10;
/// The races of the other modes are as hard as the career was this many levels ago.
constexpr int LevelsBack = 4;

/// The career level whose riders this race is against.
int FieldLevel() {
    const auto& race = Shared<GameplayData>();
    if (race.gameMode == GameModes::CAMPAIGN) return race.CurrentLevel;
    const int newest = Shared<GameData>().FindMode(GameModes::CAMPAIGN)->GetTotalLevelUnlocked() - 1;
    const int lastForThisBike = int(Data::GetCurrentBikeClass()) * LevelsPerCup - 1;
    return std::max(race.CurrentLevel, std::min(newest, lastForThisBike) - LevelsBack);
}

const BikeInputVariables& RiderOnPole() {
    const auto& levels = Shared<OpponentTuning>().levels;
    return levels[Clamp(FieldLevel(), 0, int(levels.size()) - 1)];
}

/// 0 on pole, 1 just ahead of the player.
float PlaceOnGrid() {
    const int ahead = int(RaceManager::instance->motorBikes.size()) - 1;
    return Clamp01(float(ahead) / float(std::max(Shared<GameplayData>().NumberOfOpponents - 1, 1)));
}

}  // namespace

void SetOpponentPace(SceneObject& bike) {
    const auto& tuning = Shared<OpponentTuning>();
    const float place = PlaceOnGrid();
    BikeInputVariables stats = RiderOnPole();

    auto& control = bike.Get<BikeControl>();
    control.bikeSetting.bikePower *= stats.BaseMotorRPMAdjustor * Lerp(1, tuning.backMarkerPower, place);
    control.bikeWheels.setting.brakeScale *= stats.stiffness / tuning.shared.stiffness;
    // The boost zone at the start line gives the lift back, for the whole race.
    stats.topSpeed = stats.topSpeed * Lerp(1, tuning.backMarkerSpeed, place) - AIBikeControlInput::BoostZoneLift;
    std::ranges::fill(bike.Get<AIStatsManager>().levelBasedAI, stats);
}

void AddOpponentProgression(SceneObject& object) {
    auto& progression = object.Add<AIProgressionHandler>();
    progression._baseSpeed = RiderOnPole().topSpeed - ChasingLift;
    // Growth adds up from race to race, lost ones too, and would make every retry harder than the last.
    progression._speedGrowthRate = progression._rpmGrowthRate = 0;
    progression._steeringGrowthRate = progression._brakesGrowthRate = 0;
}

}  // namespace kd
