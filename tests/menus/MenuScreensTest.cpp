/*
 * Checks texts of the opened menu: the experience in the top bar, and the countdowns of the daily
 * rewards as the test moves the wall clock.
 */
#include "menus/shop/TopBarScreen.h"
#include "support/MenuTest.h"

namespace kd {
namespace {

using MenuScreensTest = MenuTest;

TEST_F(MenuScreensTest, TheTopBarTellsTheExperienceInWholeThousands) {
    OpenMenu();
    // Thousands are cut off, not rounded: 999999 gives 999K. The short form holds from 10000 to
    // 9999999; below and above, the number stands in full.
    const std::pair<int, const char*> shown[] = {{9999, "9999"},        {10000, "10K"},   {55000, "55K"},
                                                 {150000, "150K"},      {999999, "999K"}, {9999999, "9999K"},
                                                 {10000000, "10000000"}};
    for (const auto& [xp, text] : shown) {
        saved.xP = xp;
        MainMenuUIHandler::Instance->panelsType.topBarScreen->UpdateXps();
        EXPECT_EQ(TextOf("topbar.xp"), text);
    }
}

TEST_F(MenuScreensTest, AfterANewCycleEachCountdownRunsToTheMomentItsDayBegins) {
    // More than 28 days ago, so that the calendar starts over now, at a time of day with minutes and seconds.
    saved.previousDateTime = "2030-04-01 00:00:00";
    wallClock = *DateTime::Parse("2030-05-10 12:34:50");
    OpenMenu();
    const DateTime start = *DateTime::Parse(saved.previousDateTime);
    // The new cycle starts at the moment the menu opened; a start at midnight would fail here.
    ASSERT_GT(start, *DateTime::Parse("2030-05-10 12:34:49"));
    MainMenuUIHandler::Instance->OpenDailyRewardPanel();

    const struct {
        double after;
        const char *tomorrow, *dayAfter;
    } countdowns[] = {{10.5, "23:59:50", "47:59:50"},
                      {59.5, "23:59:01", "47:59:01"},
                      {1804.5, "23:29:56", "47:29:56"},
                      {86399.5, "00:00:01", "24:00:01"}};
    // The half seconds keep clear of the ticks and show that the rest is rounded up: 86400 - 10.5
    // leaves 86389.5 seconds, shown as 86390, which is 23:59:50. The day after adds 24 hours.
    for (const auto& [after, tomorrow, dayAfter] : countdowns) {
        SCOPED_TRACE(after);
        wallClock = start.AddSeconds(after);
        Frames();
        EXPECT_EQ(TextOf("daily.status1"), tomorrow);
        EXPECT_EQ(TextOf("daily.status2"), dayAfter);
    }
    // Half a second past the full day, the first countdown has given way to the claim.
    wallClock = start.AddSeconds(86400.5);
    Frames();
    EXPECT_EQ(TextOf("daily.status1"), "CLAIM NOW");
}

}  // namespace
}  // namespace kd
