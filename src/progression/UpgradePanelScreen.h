#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "platform/ui/Sprite.h"
#include "progression/BikeUpgrades.h"

namespace kd {

class Button;
class Image;

enum class StatsBtn { Speed, Acceleration, Handling, Brake };
enum class UpgradePanelBtn { None, speedBtn, AccBtn, HandlingBtn, BrakeBtn };

/// Shows the current bike's stats one at a time, each with its part, its level and the price of its next step.
class UpgradePanelScreen : public UIBase {
public:
    using PartPictures = std::array<Sprite, 3>;
    using LevelBars = std::array<Ref<SceneObject>, BikeSaveData::MaxUpgradeSteps>;

    /// Raised with the stat button that is now the chosen one.
    static inline Event<UpgradePanelBtn> UpdateUpgradePanelState;

    GameplayData& gameplayData = Shared<GameplayData>();
    Ref<Text> bikeName, partName;
    /// The chosen stat now, after its next step, and that step's price.
    Ref<Text> _existingVal, _upgradedValue, _upgradeAmountCoins;
    /// Holds `_upgradedValue`; hidden when there is no next step.
    Ref<SceneObject> nextStep;
    Ref<Text> _speedStatsAmount, _acclStatsAmount, _handlingStatsAmount, _brakeStatsAmount;
    Ref<Image> _itemDisplayScreen;
    PartPictures _enginesContainer, _gearboxContainer, _tyresContainers, _brakesContainer;
    LevelBars _sFilledBar, _aFilledBar, _hFilledBar, _bFilledBar;
    Ref<Button> _upgradebtn;
    StatsBtn currStats = StatsBtn::Speed;

    void HandleGameStateChanged(GameState state) override;
    /// Takes a StatsBtn value.
    void FetchButtoninfo(int selectedStat);
    void UpgradeStats();
    /// Goes on to the career's levels.
    void ContinuefromGarage();

private:
    /// One stat's share of the panel.
    struct Page {
        const char* name;
        const BikeUpgrade& upgrade;
        /// From the catalogue's unit to the panel's.
        double scale;
        Text& amount;
        const PartPictures& pictures;
        const LevelBars& bars;

        double Value() const;
        void ShowBars() const;
    };

    void OnStart() override;
    Page PageOf(StatsBtn stat) const;
    void Open();
};

}  // namespace kd
