#pragma once

#include <array>
#include <optional>

#include "platform/scene/Component.h"

namespace kd {

/// Gives the player a new bike after five of the career's levels.
class GameUnlockReward : public Component {
public:
    struct Reward {
        int level;  // from 0
        int bike;   // in the catalogue
    };
    static constexpr std::array<Reward, 5> Rewards{{{1, 1}, {9, 5}, {19, 10}, {29, 15}, {39, 20}}};

    /// Raised by the complete panel with the level that was won.
    static inline Event<int> OnBikesUnlockedAtLevel;

    static std::optional<int> BikeWonAt(int level) {
        const auto reward = std::ranges::find(Rewards, level, &Reward::level);
        return reward == Rewards.end() ? std::nullopt : std::optional(reward->bike);
    }
};

}  // namespace kd
