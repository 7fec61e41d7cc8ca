/*
 * Validates the reward calendar against the calendar length of the game save and the sizes of the
 * bike and rider catalogues.
 */
#include "foundation/data/DailyRewardsValues.h"

#include "foundation/data/Checks.h"
#include "foundation/data/Data.h"

namespace kd {

void DailyRewardsValues::Check(const JsonValue& json) const {
    Require(rewardOfTheDay.size() == GameSaveData::CalendarDays, json["rewardOfTheDay"],
            "expected one reward for each day of the calendar");
    CheckEach(rewardOfTheDay, json["rewardOfTheDay"], [](const Days& day, const JsonValue& place) {
        double highest = 1e6;
        // The value is an index here, so the last valid one is the size less 1: 20 for 21 bikes.
        if (day.rewardType == DailyRewardTypes::Bike) highest = double(Shared<BikePersistentData>().data.size() - 1);
        if (day.rewardType == DailyRewardTypes::Rider) {
            highest = double(Shared<BikerPersistentData>().TextureData.size() - 1);
        }
        RequireRange(place, "rewardValue", 0, highest);
    });
}

}  // namespace kd
