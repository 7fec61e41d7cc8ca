#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/DailyRewardsValues.h"
#include "menus/TabHeading.h"
#include "platform/core/DateTime.h"

namespace kd {

class Canvas;
class DailyRewardDayContent;

/// The calendar of 28 daily rewards. Days pass by the wall clock, an unclaimed one is lost, and then it starts over.
class DailyRewardsScreen : public UIBase {
public:
    static constexpr int DaysInWeek = 7;

    struct WeekHeadings : TabHeading {
        Ref<SceneObject> dot;
    };
    /// The side panel, which tells of the selected day.
    struct Rewardsinfo {
        Ref<Text> dayText, descriptionText, infoText;
        Ref<Image> rewardImage, infoImage;
        Ref<SceneObject> buttonClaim, timeIcon, nextDayRewardBtn, doubleRewardBtn;
        Sprite locked, collected;
    };
    struct CongratulationsPopup {
        Ref<SceneObject> congratzzPopup;
        Ref<Text> rewardDescriptionText;
        Ref<Image> rewardIcon;
    };

    DailyRewardsValues& rewardValues = Shared<DailyRewardsValues>();
    std::vector<Ref<DailyRewardDayContent>> weekDays;
    std::vector<WeekHeadings> weeks;
    /// One page of tiles for each week.
    std::vector<Ref<SceneObject>> weekData;
    Sprite selected, normal;
    Rewardsinfo rewardsContentInfo;
    CongratulationsPopup congratulationsPopup;
    Ref<Canvas> leaderboardCanvas;
    int weekNumber = 0;

    void HandleGameStateChanged(GameState gamestate) override;

    void InitializeDailyReward();
    /// The day of the cycle, counted from 1. Below 1 when the start is unreadable or lies ahead.
    int Timer();
    /// Redraws the tiles for this day index, and tells whether that day's reward waits.
    bool SetRewardData(int spanDays);
    void SetCurrentSelected(bool claimNow, int day);
    void ShowSelectedOnSide(int day);
    void WeekSelection(int id);
    void HighlightWeek(int id);
    void SetWeekData(int id);

    /// Claims today's reward, once.
    void CollectReward(bool isDoubleReward);
    /// Claims the next day's ahead of its time.
    void CollectRewardWithVideoAd();
    void UpdateDailyRewardWRTVideo() { DrawTiles(std::nullopt); }
    void CloseCongratulationsPopup();

    void ResetDays();
    void CheckIsRewardAvailable();
    void ClickCounter();
    static std::string ConvertToTime(int hours, int mint, int sec);
    /// The congratulations on what a claim paid: the table's own words for a plain claim, and the amount it came to
    /// for one that was multiplied.
    static std::string GrantedDescription(const DailyRewardsValues::Days& reward, int multiplier);

private:
    void OnCreate() override { InitializeDailyReward(); }
    void OnFrame() override;

    /// Without a day, every tile is drawn as claimed or skipped.
    void DrawTiles(std::optional<int> today);
    /// The first unclaimed day after the last claimed one.
    std::optional<int> NextDay() const;
    void Claim(int day, int multiplier);
    void Grant(const DailyRewardsValues::Days& reward, int multiplier);
    void ShowReward(Image& image, int day) const;

    DateTime previousTime_;
    int selectedDay_ = 0;
    int clickCounter_ = 0;
    bool isFirstTime_ = true;
};

}  // namespace kd
