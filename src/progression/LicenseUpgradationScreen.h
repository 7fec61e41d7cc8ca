#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "platform/ui/Sprite.h"

namespace kd {

class Image;

/// Shows how far the current cup has come. It is here that a complete cup becomes a trophy, and that the first
/// trophy of a cup opens the season pass.
class LicenseUpgradationScreen : public UIBase {
public:
    GameplayData& gameplaydata = Shared<GameplayData>();
    Ref<Text> upgradedFromText, upgradedToText, cupNameText, progressText;
    Ref<Image> licenseBadge, licenseFiller;
    Ref<SceneObject> enableSeasonPass;
    /// By licence number.
    std::vector<Sprite> licenseSprites;

    void HandleGameStateChanged(GameState state) override;
    void ShowLicenseUpgradtionPopup(int licenseNumber);

private:
    void CountTrophy(TrophieCup& cup);
    Routine FillLicenseProgress(float fillValue);

    Task filling_;
};

}  // namespace kd
