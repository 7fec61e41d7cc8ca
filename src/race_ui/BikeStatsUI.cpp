/*
 * Reads the bike each frame and turns its speed, gear and engine state into gauge values. Every
 * bike gets the gear ratio, but an AI bike stops there and subscribes to no events. For the
 * player, the game state switches the gauges on or off, and the remaining steps draw from the
 * values just read. The cockpit meter comes last because it copies texts written by the earlier
 * steps.
 */
#include "race_ui/BikeStatsUI.h"

#include "bike/BikeControl.h"
#include "foundation/data/Data.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/camera/BikeCamera.h"
#include "race/LapSystem.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race_ui/GameplayUIDisplay.h"

namespace kd {
namespace {

constexpr double MilesPerKilometre = 0.6214;
constexpr int CockpitView = 2;

bool ShowsMiles() {
    return Data::gameSaveData.savedSpeedUnits != 0;
}

}  // namespace

// The comparison is false for a NaN, so 0 / 0 gives 0, as do negative shares. A value of 1 out of
// 100 gives 0, and 50 out of 100 gives 0.5.
float GaugeRatio(float value, float full) {
    const float ratio = value / full;
    return ratio > 0.02f ? ratio : 0;
}

void BikeStatsUI::OnStart() {
    bikeScript = Object().Get<BikeControl>();
    if (bikeScript->isAIPlayer) return;
    if (BikeUI.unitText) BikeUI.unitText->text = BikeUI.SpeedUnitText->text = ShowsMiles() ? "M/h" : "Km/h";
    Listen(onAllBikesCounterChanged.GameEvent, &BikeStatsUI::AllBikesCounterChanged);
    Listen(onplayerRankChanged.GameEvent, &BikeStatsUI::OnPlayerRankUpdate);
    Listen(OnGameStateChangedEvent.GameEvent, &BikeStatsUI::HandleOnGameStateChangedEvent);
}

void BikeStatsUI::HandleOnGameStateChangedEvent(GameState state) {
    // Any state outside the list hides the gauges at once. Nothing is shown again here: the next
    // frame in a listed state restores the alpha and the cockpit meter.
    ShouldUpdateUIElements = std::ranges::count(UIUpdateGameStates, state) > 0;
    if (ShouldUpdateUIElements) return;
    SpeedoMeterCanvas->alpha = 0;
    BikeUI.MeterHUDCanvas->SetEnabled(false);
}

void BikeStatsUI::AllBikesCounterChanged(int count) {
    totalRank = count;
    ShowPosition();
}

void BikeStatsUI::OnPlayerRankUpdate(int rank) {
    playerRank = rank;
    ShowPosition();
}

void BikeStatsUI::ShowBikeUI() {
    // Has to run before the early return, since AI bikes need their gear ratio too.
    ReadBike();
    if (bikeScript->isAIPlayer || !ShouldUpdateUIElements) return;

    if (BikeUI.timerText) {
        const bool hasBegun = gameplayData_.Current_RaceStatus != RaceStatus::NONE;
        BikeUI.timerText->text = hasBegun ? RaceManager::instance->GetCurrentTime() : "00:00";
    }
    DisplayLaps();
    ShowDials();
    ShowSpeed();
    ShowPosition();
    ShowGear();
    ShowCockpitMeter();
}

void BikeStatsUI::ReadBike() {
    const BikeControl& bike = *bikeScript;
    speed = bike.revRPM + bike.speed;
    max_gear_speed = bike.AllowShift ? bike.GetCurrentGearMaxSpeed() : bike.maxRevSpeed;

    // The fade starts 20 below HighSpeed. With HighSpeed 150 and maxSpeed 200, a speed of 190 is
    // 60 beyond, giving 2.2 - 0.6 = 1.6, which is still opaque. Below the threshold the alpha is
    // raised to at least 1.
    const float beyondFade = speed - (bike.HighSpeed - 20);
    alphaValue = beyondFade > 0 ? 2.2f - 2 * beyondFade / bike.maxSpeed : std::max(alphaValue, 1.0f);

    gear = float(bike.currentGear);
    // With shifting allowed, gear 0 or lower reads as an empty gauge; without it, revs are
    // measured against maxRevSpeed.
    CurrentSpeedToGearRatio = bike.currentGear <= 0 && bike.AllowShift ? 0 : GaugeRatio(speed, max_gear_speed);
}

void BikeStatsUI::DisplayLaps() {
    const LapSystem* laps = bikeScript->GetLapSystem();
    // The bike learns its number of laps at the start.
    if (!laps || laps->TotalLaps == 0 || !BikeUI.unitText || !BikeUI.lapsText) return;
    BikeUI.lapsText->text = GameplayUIDisplay::LapsText(laps->CurrentLaps, laps->TotalLaps, gameplayData_);
}

void BikeStatsUI::ShowDials() {
    SpeedoMeterCanvas->alpha = alphaValue;
    BikeUI.rpmImage->fillAmount = CurrentSpeedToGearRatio * FullRpmFill;
    BikeUI.speedImage->fillAmount = bikeScript->speedToMaxSpeedRatio() * FullSpeedFill;
    // 3500 rpm gives 0 degrees and 5300 gives 90, where the needle stops. The sign is flipped
    // below because a positive turn about z is anticlockwise.
    const float clockwise = Clamp(bikeScript->motorRPM / 20 - 175, -180, 90);
    BikeUI.tachometerNeedle->Object().SetLocalEulerAngles({0, 0, -clockwise});
}

void BikeStatsUI::ShowSpeed() {
    // With a refreshRate of 3, counts 1 to 3 return and the fourth frame writes the text.
    if (++timeElapsed <= refreshRate) return;
    timeElapsed = 0;
    // The fraction is cut off before the conversion, so 100.9 counts as 100 and becomes 62.14 in
    // miles.
    BikeUI.speedText->text = FormatGrouped(int(bikeScript->speed) * (ShowsMiles() ? MilesPerKilometre : 1));
}

void BikeStatsUI::ShowPosition() {
    if (!BikeUI.PositionText) return;
    // Both numbers come from the managers at this moment, not from the playerRank and totalRank
    // fields.
    BikeUI.PositionText->text =
        fmt::format("{} / {}", RankManager::instance->mainPlayerRank, RaceManager::instance->playerCounter);
}

void BikeStatsUI::ShowGear() {
    const BikeControl& bike = *bikeScript;
    // In automatic mode neutral is inferred from speed and AllowShift; in manual mode the bike's
    // own flag decides. Neutral takes precedence over the gear number in both text and colour.
    const bool automatic = bike.bikeSetting.automaticGear;
    // Revving on the grid counts as speed, but is not reversing.
    const bool neutral = automatic ? speed <= 1 || !bike.AllowShift : bike.NeutralGear;
    const bool forward = automatic ? gear > 0 : bike.currentGear != 0;
    BikeUI.GearText->text = neutral ? "N" : forward ? std::to_string(bike.currentGear) : "R";
    BikeUI.GearText->color = neutral ? colors::White : forward ? colors::Green : colors::Red;
}

void BikeStatsUI::ShowCockpitMeter() {
    const bool inCockpit = BikeCamera::Instance && BikeCamera::Instance->CurrentCameraViewIndex == CockpitView;
    BikeUI.MeterHUDCanvas->SetEnabled(inCockpit);
    if (!inCockpit) return;
    BikeUI.MeterHUDSpeedText->text = BikeUI.speedText->text;
    BikeUI.MeterGearText->text = BikeUI.GearText->text;
}

}  // namespace kd
