/*
 * Checks the congratulation built for each day of the reward calendar against the text stored with
 * that day, and that its amount follows the multiplier.
 */
#include "menus/daily/DailyRewardsScreen.h"
#include "platform/core/Format.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using DailyRewardsTest = EngineTest;

TEST_F(DailyRewardsTest, TheCongratulationsNameWhatEachClaimOfTheCalendarPaid) {
    for (const DailyRewardsValues::Days& day : Shared<DailyRewardsValues>().rewardOfTheDay) {
        SCOPED_TRACE(day.rewardDescription);
        EXPECT_EQ(DailyRewardsScreen::GrantedDescription(day, 1), day.rewardGrantedDescription);
        if (!day.isConsumable) continue;
        const std::string doubled = DailyRewardsScreen::GrantedDescription(day, 2);
        // The spaces on both sides make the number match as a whole: 50 is not found within 500.
        EXPECT_THAT(day.rewardGrantedDescription, testing::HasSubstr(" " + FormatGrouped(day.rewardValue) + " "));
        EXPECT_THAT(doubled, testing::HasSubstr(" " + FormatGrouped(2 * day.rewardValue) + " "));
        EXPECT_THAT(doubled, testing::StartsWith("You received "));
    }
    // Made by hand with no stored text, so the sentence must come from type and value alone: 1
    // times 2 gives the plural.
    const DailyRewardsValues::Days pass{.rewardType = DailyRewardTypes::TournamentPasses, .rewardValue = 1};
    EXPECT_EQ(DailyRewardsScreen::GrantedDescription(pass, 2), "You received 2 tournament passes!");
}

}  // namespace
}  // namespace kd
