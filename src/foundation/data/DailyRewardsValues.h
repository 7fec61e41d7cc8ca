#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Json.h"
#include "platform/ui/Sprite.h"

namespace kd {

/// What each day of the reward calendar gives.
struct DailyRewardsValues {
    static constexpr const char* AssetFile = "data/daily_rewards.json";

    struct Days {
        std::string rewardDescription;
        DailyRewardTypes rewardType = DailyRewardTypes::None;
        bool isConsumable = false;
        /// Filled in by the content.
        Sprite rewardSprite;
        /// The amount; 1 for a mode; the catalogue index for a bike or a rider.
        int rewardValue = 0;
        std::string rewardGrantedDescription;

        KD_FIELDS(rewardDescription, rewardType, isConsumable, rewardValue, rewardGrantedDescription)
    };

    std::vector<Days> rewardOfTheDay;

    void Check(const JsonValue& json) const;

    KD_FIELDS(rewardOfTheDay)
};

}  // namespace kd
