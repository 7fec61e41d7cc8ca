#pragma once

#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace kd {

class ManagerPanel;

/// Gives the player a new bike after five of the career's levels.
class GameUnlockReward : public Component {
public:
    struct Reward {
        int level;  // from 0
        int bike;   // in the catalogue
        const char* className;
    };
    static constexpr std::array<Reward, 5> Rewards{
        {{1, 1, "  ROOKIE"}, {9, 5, " AMATEUR"}, {19, 10, " STATE"}, {29, 15, " NATIONAL"}, {39, 20, " WORLD"}}};

    /// Raised by the complete panel with the level that was won.
    static inline Event<int> OnBikesUnlockedAtLevel;
    static inline Event<> OnUpgradeTutorialAvailable;

    /// One for each reward.
    std::array<Sprite, Rewards.size()> rewardImages;
    Ref<ManagerPanel> managerPanel;

    static std::optional<int> BikeWonAt(int level) {
        const auto reward = std::ranges::find(Rewards, level, &Reward::level);
        return reward == Rewards.end() ? std::nullopt : std::optional(reward->bike);
    }

private:
    void OnCreate() override;
    void OnBikesUnlockedAtLevelNumber(int level);
    void OnUpgradeTutorialAvailableMoveToGarage();
    static void UnlockAndEquipBike(int index);
};

}  // namespace kd
