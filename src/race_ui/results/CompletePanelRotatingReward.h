#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Tween.h"

namespace kd {

class Button;
class Image;
class LevelFailPanel;
class Text;

/// The needle that swings over five multiplier zones, and the offer that follows it until it is stopped.
class CompletePanelRotatingReward : public Component {
public:
    struct Zone {
        float from, to;  // degrees, both excluded
        float multiplier;
    };
    static constexpr std::array<Zone, 5> Zones{
        {{69, 100, 1.5f}, {32, 65, 1.75f}, {-23, 20, 2}, {-62, -29, 1.75f}, {-110, -71, 1.5f}}};
    /// Where a swing from the needle's own angle ends.
    static constexpr float EndAngle = -100;

    Ref<Image> needleImage;
    float rotationDuration = 1;  // seconds a swing
    /// One highlight for each zone.
    std::vector<Ref<Image>> shineImages;
    /// On the video button.
    Ref<Text> rewardText;
    Ref<Text> panelRewardText;
    Ref<Text> missoutLabel;
    GameplayData& gameplayData = Shared<GameplayData>();
    int rewardAmount = 0;
    float rewardMultiplier = 0;
    /// Optional.
    Ref<Button> missOutBtn;
    bool isLevelFailed = false;
    Ref<LevelFailPanel> levelFailPanel;
    bool isNeedleRotating = false;

    void RotateNeedle();
    void StopNeedle();
    void StopNeedleAngle() { StopNeedle(); }
    float StopAndGetNeedleAngle();

    void UpdateShineImage(int zone);
    void UpdateRewardBtnText(float multiplier);
    void UpdateMissOutBtnLabel(std::string label);
    /// The miss-out button: leaves for the garage, after a lost race with the amount on offer.
    void GoToGarage();

private:
    void OnCreate() override;
    void OnFrame() override;

    float NeedleAngle() const;

    Tween needleTween;
    float startAngle_ = 0;
};

}  // namespace kd
