/*
 * Swings a needle between two angles and turns the zone under it into a coin offer. While the
 * needle moves, each frame reads its angle and renews the highlight, the multiplier and
 * rewardAmount; stopping it freezes the last offer. GoToGarage then hands that amount over if the
 * race was lost.
 */
#include "race_ui/results/CompletePanelRotatingReward.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BikeUpgrades.h"
#include "race/GameManager.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/LevelFailPanel.h"

namespace kd {
namespace {

// A lost race offers the level's coins divided by one of these.
constexpr double ConsolationDivisor = 4;
constexpr double ReplayConsolationDivisor = 6;

}  // namespace

void CompletePanelRotatingReward::OnCreate() {
    // Read before any tween turns the needle, so each RotateNeedle starts from the same angle.
    startAngle_ = NeedleAngle();
    if (missOutBtn) missOutBtn->clicked.Subscribe(*this, &CompletePanelRotatingReward::GoToGarage);
}

float CompletePanelRotatingReward::NeedleAngle() const {
    // Brings the angle into the signed range that Zones uses: 350 becomes -10.
    return DeltaAngle(0, needleImage->Object().LocalEulerAngles().z);
}

void CompletePanelRotatingReward::RotateNeedle() {
    isNeedleRotating = true;
    // A tween left from an earlier call would pull the needle against the new one.
    needleTween.Kill();
    needleImage->Object().SetLocalEulerAngles({0, 0, startAngle_});
    needleTween = tween::LocalRotate(*this, needleImage->Object(), {0, 0, EndAngle}, rotationDuration)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void CompletePanelRotatingReward::OnFrame() {
    if (!isNeedleRotating) return;
    const float angle = NeedleAngle();
    for (int i = 0; i < int(Zones.size()); ++i) {
        // Between zones, as at 25 degrees, nothing matches and the previous offer stands.
        if (angle <= Zones[i].from || angle >= Zones[i].to) continue;
        UpdateShineImage(i);
        UpdateRewardBtnText(Zones[i].multiplier);
    }
}

void CompletePanelRotatingReward::UpdateShineImage(int zone) {
    for (int i = 0; const auto& shine : shineImages) shine->Object().SetActive(i++ == zone);
}

void CompletePanelRotatingReward::UpdateRewardBtnText(float multiplier) {
    double offer = double(gameplayData.coinsReward) * multiplier;
    if (isLevelFailed) {
        // With 600 coins at 1.5, a lost race offers 900 / 4 = 225, or 900 / 6 = 150 once the
        // objective had been completed.
        offer /=
            GameManager::Instance->IsModeObjectiveAlreadyCompleted() ? ReplayConsolationDivisor : ConsolationDivisor;
    }
    rewardAmount = RoundToInt(offer);
    rewardMultiplier = multiplier;
    rewardText->text = fmt::format("{}$", rewardAmount);
}

void CompletePanelRotatingReward::StopNeedle() {
    isNeedleRotating = false;
    panelRewardText->text = fmt::format("{}$", rewardAmount);
    needleTween.Kill();
}

float CompletePanelRotatingReward::StopAndGetNeedleAngle() {
    StopNeedle();
    return NeedleAngle();
}

void CompletePanelRotatingReward::UpdateMissOutBtnLabel(std::string label) {
    missoutLabel->text = std::move(label);
}

void CompletePanelRotatingReward::GoToGarage() {
    // Paid before either exit below.
    if (isLevelFailed) levelFailPanel->GiveLevelFailReward(rewardAmount);
    // As its label says: upgrades for a bike that has some left, else the bikes to choose from.
    if (isLevelFailed && !CurrentBikeCanBeUpgraded()) return GameplayUIManager::Instance->GoToBikes();
    GameplayUIManager::Instance->GoToGarage();
}

}  // namespace kd
