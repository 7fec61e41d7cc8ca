/*
 * Turns the current cup's progress into a filling bar and, on the way, a complete cup into a
 * trophy. Opening the panel loads the cup's data, shows the licence step, lets CountTrophy update
 * that step's cup and starts the fill. currentCupProgress must be set before the fill starts,
 * because the routine takes its starting point from it. The season pass flag decides at the end
 * whether enableSeasonPass appears.
 */
#include "progression/LicenseUpgradationScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

struct Step {
    const char *from, *to, *cupText;
    CategoryClass cup;
};
/// By licence number.
constexpr std::array<Step, 5> Steps{{{"Rookie", "Amature", "ROOKIE CUP", CategoryClass::Rookie},
                                     {"Amature", "Semi Pro", "AMATURE CUP", CategoryClass::Amateur},
                                     {"Semi Pro", "Pro", "STATE CUP", CategoryClass::State},
                                     {"Pro", "Champion", "NATIONAL CUP", CategoryClass::National},
                                     {"Champion", "Legend", "WOLRD CUP", CategoryClass::World}}};

// At this rate an empty bar takes 2.5 seconds to fill.
constexpr float FillRate = 0.4f;  // a second

}  // namespace

void LicenseUpgradationScreen::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    // In the menu the race's copy may be of any cup, or of none yet.
    gameplaydata.CurrentTrophieCup = gameData.TrophiesOf(gameData.currentCup);
    gameplaydata.currentCupProgress = gameplaydata.CurrentTrophieCup.TrophieProgress();
    ShowLicenseUpgradtionPopup(Data::gameSaveData.licenseCategory);
}

void LicenseUpgradationScreen::ShowLicenseUpgradtionPopup(int licenseNumber) {
    // licenseSprites needs an entry even for a number past the last step, as this lookup comes
    // before the range check.
    licenseBadge->sprite = licenseSprites.at(licenseNumber);
    const int progress = gameplaydata.CurrentTrophieCup.TrophieProgress();
    // A progress of 7 out of 10 gives 0.7; without the cast, whole-number division would give 0.
    const float share = float(progress) / LevelsPerCup;
    Log::Info("trophie progress: {}", progress);
    progressText->text = fmt::format("{}/{}", progress, LevelsPerCup);

    if (licenseNumber < int(Steps.size())) {
        const Step& step = Steps[licenseNumber];
        upgradedFromText->text = ToUpper(step.from);
        upgradedToText->text = ToUpper(step.to);
        cupNameText->text = step.cupText;
        CountTrophy(gameData.TrophiesOf(step.cup));
    } else {
        upgradedFromText->text = upgradedToText->text = "";
        Data::gameSaveData.isSeasonPassEvent = false;
        Log::Info("isSeasonPassEvent::default:: {}", Data::gameSaveData.isSeasonPassEvent);
    }
    // Reopening the panel could otherwise leave two routines writing to the same bar.
    filling_.Stop();
    filling_ = Run(FillLicenseProgress(share));
    GameDataManager::instance->playerGameData.UpdateLeagueData(upgradedFromText->text, gameplaydata.CurrentLevel);
}

void LicenseUpgradationScreen::CountTrophy(TrophieCup& cup) {
    const int before = cup.Trophies;
    cup.UpdateTrophieCounter();
    const bool isComplete = cup.Trophies > before;
    // An event already armed is left alone. Otherwise only a count that rises from 0 arms it; a
    // repeat win, say from 1 to 2, does not.
    if (!Data::gameSaveData.isSeasonPassEvent) {
        Data::gameSaveData.isSeasonPassEvent = before == 0 && isComplete;
        gameplaydata.CurrentTrophieCup = cup;
    }
    if (!isComplete) return;
    // A first trophy that was saved without its event would bar the next cup for good.
    Data::SaveGameDataAsync();
    GameDataManager::instance->UpdateGameData();
}

Routine LicenseUpgradationScreen::FillLicenseProgress(float fillValue) {
    Log::Info("fillValue ::{}", fillValue);
    enableSeasonPass->SetActive(false);
    // Whole-number division: with ten levels a cup, a progress of 7 starts the bar at 0 and lets
    // it grow, while 10 starts it full and the loop is skipped.
    const int wholeCups = gameplaydata.currentCupProgress / LevelsPerCup;
    float fill = licenseFiller->fillAmount = float(wholeCups);
    while (fill < fillValue) {
        co_await NextFrame();
        // min() keeps a long frame from overshooting and lets the loop end exactly on fillValue.
        fill = licenseFiller->fillAmount = std::min(fill + FillRate * Time::Delta(), fillValue);
    }
    // Only an armed event has a bracket to enter: a full bar alone may be a cup won a second time.
    enableSeasonPass->SetActive(Data::gameSaveData.isSeasonPassEvent);
}

}  // namespace kd
