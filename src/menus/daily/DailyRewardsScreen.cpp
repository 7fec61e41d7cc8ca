/*
 * Runs the reward calendar from the clock and the saved start of the cycle. Timer turns the two
 * into a day number, SetRewardData starts the calendar over when it has run out and draws the
 * tiles, and SetCurrentSelected fills the side panel from the chosen tile. OnFrame repeats the
 * first two steps, so countdowns and a change of day show while the screen is open. Claims end in
 * Claim, which marks the day, grants the reward and saves. Timer counts days from 1, while the
 * tiles and the saved marks use indexes from 0.
 */
#include "menus/daily/DailyRewardsScreen.h"

#include <cmath>

#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuScreen.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/daily/DailyRewardDayContent.h"
#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"

namespace kd {
namespace {

constexpr int CalendarDays = GameSaveData::CalendarDays;
/// A player who has claimed this day has the knockout mode, even if they skipped the day that gives it.
constexpr int KnockoutDay = 3;
constexpr int TapsToLeaderboard = 21;

bool IsInCycle(int day) {
    return day >= 0 && day < CalendarDays;
}

bool IsClaimed(int day) {
    return Data::gameSaveData.dailyRewardCollectedCheck.at(day);
}

void ShowDots(bool shown) {
    MainMenuUIHandler::Instance->panelsType.menuScreen->Dots(shown);
}

Routine OpenSoon() {
    co_await RealSeconds(2.5f);
    MainMenuUIHandler::Instance->OpenDailyRewardPanel();
}

}  // namespace

void DailyRewardsScreen::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    if (gamestate != PanelUIState) return;
    clickCounter_ = 0;
    PanelOpenSound();
    InitializeDailyReward();
}

void DailyRewardsScreen::InitializeDailyReward() {
    // The saved days is one past the index claimed last, so a claim on index 2, the third day,
    // gives 3 and passes.
    if (Data::gameSaveData.days >= KnockoutDay) {
        gameData.UnlockNewMode(GameModes::KNOCKOUT);
        SaveManager::SaveData(gameData);
    }
    for (int day = 0; day < CalendarDays; ++day) {
        weekDays.at(day)->dayData.rewardRenderImage->sprite = rewardValues.rewardOfTheDay[day].rewardSprite;
    }

    // Timer runs again below because ResetDays moves the start: day 29 becomes day 1, and today
    // index 0.
    if (Timer() > CalendarDays) ResetDays();
    const int today = Timer() - 1;
    const bool claimNow = SetRewardData(today);
    // The claim button pays today's reward, so today is what it must show, also after skipped days.
    const int day = claimNow ? today : std::min(Data::gameSaveData.days, CalendarDays - 1);
    WeekSelection(day / DaysInWeek);
    SetCurrentSelected(claimNow, day);
}

void DailyRewardsScreen::OnFrame() {
    SetRewardData(Timer() - 1);

    const DailyRewardDayContent& tile = *weekDays[selectedDay_];
    rewardsContentInfo.infoText->text = tile.dayData.statusText->text;
    // The button tells what the side panel was last built for. When a waiting day begins, its tile
    // turns claimable and differs from the button, so the panel is rebuilt once and not each
    // frame.
    if (tile.curReward != rewardsContentInfo.buttonClaim->IsActiveSelf()) ShowSelectedOnSide(selectedDay_);
}

int DailyRewardsScreen::Timer() {
    const DateTime now = Shared<Device>().Now();
    std::string& startText = Data::gameSaveData.previousDateTime;
    // A first cycle starts at midnight, since just the date is stored. ResetDays stores the full
    // time, so a later cycle turns its days at that hour.
    if (startText.empty()) startText = now.Date().ToString();
    const auto start = DateTime::Parse(startText);
    // The 0 becomes index -1 for the callers, which IsInCycle rejects, so no reward can be claimed
    // on an unreadable start.
    if (!start) return 0;

    // DrawTiles counts from this value, so Timer has to run before it.
    previousTime_ = *start;
    // Each day begins at the time of day at which the cycle did.
    const int dates = now.DaysSince(*start);
    // With a start on Monday at 18:00, Tuesday 10:00 is still day 1 and Tuesday 18:00 is day 2.
    return now < start->AddDays(dates) ? dates : dates + 1;
}

bool DailyRewardsScreen::SetRewardData(int spanDays) {
    if (spanDays >= CalendarDays) ResetDays();
    // spanDays is not refreshed after a reset: index 28 ends here with false, and the next call
    // with a new Timer value draws the new cycle.
    if (!IsInCycle(spanDays)) return false;

    DrawTiles(spanDays);
    if (IsClaimed(spanDays)) return false;
    ShowDots(true);
    return true;
}

void DailyRewardsScreen::DrawTiles(std::optional<int> today) {
    const DateTime now = Shared<Device>().Now();
    for (int day = 0; day < CalendarDays; ++day) {
        const bool collected = IsClaimed(day);
        // An empty today equals no day, so nothing is current or waiting then. With today at 4, an
        // unclaimed tile 2 is skipped, 4 is current and 6 is waiting.
        const bool current = !collected && day == today;
        const bool waiting = !collected && today && day > *today;
        // Hours, minutes and seconds all count to the moment the day begins, whatever time of day that is.
        const auto left = std::int64_t(std::ceil(previousTime_.AddDays(day) - now));
        // Rounding up keeps the count at 00:00:01 until the day begins. Hours run past 24: 108125
        // seconds show as 30:02:05.
        const std::string time = waiting ? ConvertToTime(int(left / 3600), int(left / 60 % 60), int(left % 60)) : "";
        weekDays[day]->UpdateDayContent(rewardValues.rewardOfTheDay[day].rewardDescription, current, collected, waiting,
                                        !collected && !current && !waiting, time);
    }
}

std::string DailyRewardsScreen::ConvertToTime(int hours, int mint, int sec) {
    return fmt::format("{:02}:{:02}:{:02}", std::max(hours, 0), std::max(mint, 0), std::max(sec, 0));
}

void DailyRewardsScreen::ShowSelectedOnSide(int day) {
    SetCurrentSelected(weekDays.at(day)->curReward, day);
}

void DailyRewardsScreen::SetCurrentSelected(bool claimNow, int day) {
    // The tile's flags and text come from the last DrawTiles, so the tiles have to be drawn before
    // a selection.
    DailyRewardDayContent& tile = *weekDays.at(day);
    const DailyRewardsValues::Days& reward = rewardValues.rewardOfTheDay[day];
    const Rewardsinfo& side = rewardsContentInfo;
    selectedDay_ = day;

    side.dayText->text = fmt::format("DAY {}", day + 1);
    side.descriptionText->text = reward.rewardDescription;
    ShowReward(*side.rewardImage, day);
    side.infoText->text = tile.dayData.statusText->text;
    side.infoText->Object().SetActive(!claimNow);
    side.infoImage->sprite = tile.collectedReward ? side.collected : side.locked;
    side.infoImage->Object().SetActive(!claimNow);
    side.timeIcon->SetActive(tile.waitingReward);
    side.buttonClaim->SetActive(claimNow);
    side.doubleRewardBtn->SetActive(claimNow && reward.isConsumable);
    side.nextDayRewardBtn->SetActive(!claimNow && NextDay() && IsInCycle(Timer() - 1));

    for (const auto& other : weekDays) {
        tween::Scale(*this, other->Object(), Vec3(1), 0.5f).SetEase(Ease::OutBack);
        other->ResetDayRewardValues();
    }
    tile.UpdateTheDaySpriteToCurrentDay();
    Log::Info("Check skiped");
}

void DailyRewardsScreen::ShowReward(Image& image, int day) const {
    const Image& onTile = *weekDays[day]->dayData.rewardRenderImage;
    image.sprite = onTile.sprite;
    image.color = onTile.color;
}

void DailyRewardsScreen::WeekSelection(int id) {
    weekNumber = id;
    HighlightWeek(id);
    SetWeekData(id);
}

void DailyRewardsScreen::HighlightWeek(int id) {
    for (int week = 0; week < int(weeks.size()); ++week) {
        weeks[week].Show(week == id, week == id ? selected : normal);
        weeks[week].dot->SetActive(week == id);
    }
}

void DailyRewardsScreen::SetWeekData(int id) {
    for (int week = 0; week < int(weekData.size()); ++week) weekData[week]->SetActive(week == id);
}

void DailyRewardsScreen::CollectReward(bool isDoubleReward) {
    const int today = Timer() - 1;
    // The day and its mark are checked anew, so a second tap or a late video callback pays nothing
    // for a claimed day.
    if (IsInCycle(today) && !IsClaimed(today)) Claim(today, isDoubleReward ? 2 : 1);
}

void DailyRewardsScreen::CollectRewardWithVideoAd() {
    const auto day = NextDay();
    if (!day || !IsInCycle(Timer() - 1)) return;
    Claim(*day, 1);
    UpdateDailyRewardWRTVideo();
}

std::optional<int> DailyRewardsScreen::NextDay() const {
    // The search starts at the saved days, so tiles skipped before the last claim are not offered:
    // after a claim on index 4 it begins at 5. The result is empty once days is 28.
    for (int day = Data::gameSaveData.days; day < CalendarDays; ++day) {
        if (!IsClaimed(day)) return day;
    }
    return std::nullopt;
}

void DailyRewardsScreen::Claim(int day, int multiplier) {
    const DailyRewardsValues::Days& reward = rewardValues.rewardOfTheDay[day];
    // The mark, the saved days and the reward all change before the two saves are requested, so a
    // claim is saved together with its payout.
    Data::gameSaveData.dailyRewardCollectedCheck[day] = true;
    Data::gameSaveData.days = day + 1;
    Grant(reward, multiplier);
    Data::SaveAllDataAsync();
    SaveManager::SaveData(gameData);

    ShowDots(false);
    congratulationsPopup.rewardDescriptionText->text = GrantedDescription(reward, multiplier);
    ShowReward(*congratulationsPopup.rewardIcon, day);
    congratulationsPopup.congratzzPopup->SetActive(true);
}

void DailyRewardsScreen::Grant(const DailyRewardsValues::Days& reward, int multiplier) {
    // For cash, fuel and passes rewardValue is an amount, 500 doubled being 1000. For a rider or
    // bike it is the index of the one to unlock, so those cases leave the multiplier out.
    const int amount = reward.rewardValue * multiplier;
    switch (reward.rewardType) {
        case DailyRewardTypes::Cash:
            gameData.TotalCoins += amount;
            OnCoinsUpdatedEvent.InvokeEvent();
            break;
        case DailyRewardTypes::KnockoutMode: gameData.UnlockNewMode(GameModes::KNOCKOUT); break;
        case DailyRewardTypes::Rider: Data::bikerSaveData.data.at(reward.rewardValue).islocked = false; break;
        case DailyRewardTypes::RaceKeys: FuelSystemManager::Instance->RewardFuel(amount); break;
        case DailyRewardTypes::TournamentPasses: gameData.TournamentPasses += amount; break;
        case DailyRewardTypes::Bike: Data::bikeSaveData.data.at(reward.rewardValue).islocked = false; break;
        case DailyRewardTypes::ChampionshipMode:
        case DailyRewardTypes::None: break;
    }
}

std::string DailyRewardsScreen::GrantedDescription(const DailyRewardsValues::Days& reward, int multiplier) {
    if (multiplier == 1) return reward.rewardGrantedDescription;
    const int amount = reward.rewardValue * multiplier;
    const std::string counted = FormatGrouped(amount);
    switch (reward.rewardType) {
        case DailyRewardTypes::Cash: return fmt::format("You received {} coins!", counted);
        case DailyRewardTypes::RaceKeys: return fmt::format("You received {} fuel!", counted);
        case DailyRewardTypes::TournamentPasses:
            return fmt::format("You received {} tournament {}!", counted, amount == 1 ? "pass" : "passes");
        // Only amounts are multiplied.
        case DailyRewardTypes::KnockoutMode:
        case DailyRewardTypes::Rider:
        case DailyRewardTypes::Bike:
        case DailyRewardTypes::ChampionshipMode:
        case DailyRewardTypes::None: break;
    }
    return reward.rewardGrantedDescription;
}

void DailyRewardsScreen::CloseCongratulationsPopup() {
    congratulationsPopup.congratzzPopup->SetActive(false);
    MainMenuUIHandler::Instance->OpenMainMenu();
}

void DailyRewardsScreen::ResetDays() {
    Data::gameSaveData.dailyRewardCollectedCheck.assign(CalendarDays, false);
    Data::gameSaveData.previousDateTime = Shared<Device>().Now().ToString();
    CheckIsRewardAvailable();
}

void DailyRewardsScreen::CheckIsRewardAvailable() {
    // The exchange comes first and spends the flag even when no reward waits, so the calendar
    // opens by itself at most once for this object.
    if (std::exchange(isFirstTime_, false) && SetRewardData(Timer() - 1)) MainMenuUIHandler::Instance->Run(OpenSoon());
}

void DailyRewardsScreen::ClickCounter() {
    // The 21st tap opens the board. The count restarts whenever the screen opens, so taps do not
    // add up across visits.
    if (++clickCounter_ < TapsToLeaderboard) return;
    clickCounter_ = 0;
    leaderboardCanvas->SetEnabled(true);
}

}  // namespace kd
