/*
 * Runs the career's level screen: opening it shows the newest level, a tap picks another, and the
 * play button takes the pick through the gates to a race. selectedId, set by ChooseButton, ties
 * these steps together, as the cup and the bike check are worked out from it. LoadSelectedLevel
 * decides between a pop-up and PlayLevel, which checks the fuel, fills in the mode's data and
 * calls StartLevel. What the race needs is left in gameplayData and the shared opponent tuning.
 */
#include "progression/LevelSelectionScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/ModeTables.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/animation/Animator.h"
#include "platform/ui/ScrollView.h"
#include "race/LevelSetup.h"
#include "race/ai/OpponentTuning.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

/// Where the list stands, by the number of open cups.
constexpr std::array ScrollPositions{0.0f, 0.2f, 0.39f, 0.63f, 0.8725f};
/// From Amateur to World.
constexpr std::array CupLogTexts{" :Play Season Pass event. :::", " :::Play Season Pass event. :::",
                                 " :::::Play Season Pass event. :::", ":-------: :Play Season Pass event. :::"};

void TuneOpponents(CategoryClass cup) {
    Shared<OpponentTuning>().shared.SetAICurve(cup);
}

}  // namespace

void LevelSelectionScreen::OnStart() {
    UIBase::OnStart();
    ShowFuelPrice();
    SetCupsStatus();
}

void LevelSelectionScreen::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    classPopup.popupMissMatch->SetActive(false);
    AnimateTitleObject();
    // At least one level must be unlocked: with none, the index is -1 and at() throws.
    SetCurrentLevelStats(Unlocked() - 1);
    SetLevelsButtons(Unlocked());
    PanelOpenSound();
    ShowFuelPrice();
    SetCupsStatus();
    GetSnapToPositionToBringChildIntoView();
    // Comes after SetLevelsButtons, which sets the selectedId it reads.
    SelectCurrentCup();
}

int LevelSelectionScreen::OpenCups() const {
    // The class's number serves as the count of open cups. The floor of 1 keeps the first cup open
    // and the index into ScrollPositions, one less, from going below 0.
    return std::max(1, int(CupOfLevel(Unlocked() - 1)));
}

bool LevelSelectionScreen::IsEarned(CategoryClass cup) const {
    return cup == CategoryClass::Rookie || (cup != CategoryClass::None && cup <= gameData.currentCup);
}

void LevelSelectionScreen::SetCupsStatus() {
    for (int i = 0; i < int(cupsLockedState.size()); ++i) cupsLockedState[i]->SetActive(i >= OpenCups());
    TuneOpponents(gameData.currentCup);
}

void LevelSelectionScreen::SetCurrentLevelStats(int level) {
    Log::Info("currentLevel: {}", level);
    ShowCard(campaignLevelData.LevelsData.at(level));
}

void LevelSelectionScreen::GetSnapToPositionToBringChildIntoView() {
    levelsScroller->SetProgress(ScrollPositions.at(OpenCups() - 1));
}

void LevelSelectionScreen::SelectCurrentCup() {
    const CategoryClass cup = CupOfLevel(selectedId);
    // An unearned cup can be looked at, but the trophies of the previous choice stay in place.
    if (!IsEarned(cup)) return;
    Log::Info("gameData.{}Trophies :", cup);
    gameplayData.CurrentTrophieCup = gameData.TrophiesOf(cup);
}

void LevelSelectionScreen::SelectLevel(int id) {
    Log::Info("selectedId :{}", id);
    ChooseButton(id);
    SetCurrentLevelStats(id);
    // Until a whole cup's worth of levels is open, the player is put back in the Rookie cup. This
    // has to precede SelectCurrentCup and TuneOpponents, which both go by currentCup.
    if (Unlocked() < LevelsPerCup) {
        gameData.currentCup = CategoryClass::Rookie;
        gameplayData.CurrentTrophieCup = gameData.RookieTrophies;
    }
    SelectCurrentCup();
    TuneOpponents(gameData.currentCup);
    playerNames.GenerateNames();
    PlayButtonClickForward();
}

void LevelSelectionScreen::LoadSelectedLevel() {
    Log::Info("::: selectedId ::: {}", selectedId);
    const CategoryClass cup = CupOfLevel(selectedId);
    if (IsEarned(cup)) EnterCup(cup);

    // An unearned cup is barred here only while the season pass event is armed; without the event
    // the choice falls through to the bike check.
    if (!IsEarned(cup) && Data::gameSaveData.isSeasonPassEvent) {
        Log::Info("Play Season Pass event. Show popup to acquire season pass event.");
        classPopup.ShowSeasonPassPopup(gameData.currentCup);
    } else if (Data::GetCurrentBikeClass() >= gameData.currentCup || CanPlayLevel()) {
        Log::Info("PlayLevel:.{}", selectedId);
        PlayLevel(selectedId);
    } else {
        Log::Info("ShowMissMatchPopup:::.");
        classPopup.ShowMissMatchPopup(NameOf(gameData.currentCup));
    }
    PlayButtonClickForward();
}

void LevelSelectionScreen::EnterCup(CategoryClass cup) {
    const bool isArmed = Data::gameSaveData.isSeasonPassEvent;
    gameplayData.CurrentAnalyticsTrophieCup = cup;
    // Rookie has to leave before the lookup in CupLogTexts, which begins at Amateur and has no
    // entry for it.
    if (cup == CategoryClass::Rookie) return Log::Info("Play Season Pass event. :{}", isArmed);

    gameplayData.CurrentTrophieCup = gameData.TrophiesOf(cup);
    Log::Info("{}{}{}  ::{}", selectedId, CupLogTexts.at(int(cup) - int(CategoryClass::Amateur)), isArmed,
              gameData.currentCup);
}

bool LevelSelectionScreen::CanPlayLevel() const {
    const CategoryClass bike = Data::GetCurrentBikeClass();
    // With ten levels a cup, a bike whose class number is 2 reaches levels 0 to 19. World passes
    // whatever the level.
    return bike == CategoryClass::World || selectedId < int(bike) * LevelsPerCup;
}

void LevelSelectionScreen::ClosePopop() {
    // The button of the pop-up about the bike leads to the garage alone.
    if (Data::gameSaveData.isSeasonPassEvent && !classPopup.isSelectBike) {
        MainMenuUIHandler::Instance->OpenseasonPassRace();
    }
    classPopup.Continue();
}

void LevelSelectionScreen::PlayLevel(int number) {
    // The tank is checked before anything is written, so a refused start leaves currentLevel and
    // the race data untouched.
    if (Data::gameSaveData.Fuel <= 0) {
        Log::Info("Fuel Not Available");
        return MainMenuUIHandler::Instance->OpenPopup();
    }
    Log::Info("Fuel Available");
    // Set ahead of StartLevel, which sets it again, because ChooseModeData reads it to set up the
    // level.
    currentLevel = number;
    ChooseModeData();
    StartLevel(number);
    AnalyticsManager::LogCustomEventToAll(NameOf(gameplayData.gameMode) + "_LevelClicked");
}

void LevelSelectionScreen::ChooseModeData() {
    if (gameplayData.gameMode != GameModes::CAMPAIGN) return;
    SetUpCareerLevel(currentLevel);
    gameplayData.coinsReward = campaignLevelData.cash;
}

void LevelSelectionScreen::ChooseLevelData() {
    GameplayData& race = gameplayData;
    if (race.CurrentMode == Modes::CAREER) {
        const auto& table = Shared<CarrierLevelsData>();
        SetUpOlderLevel(table.LevelData.at(currentLevel));
        race.TotalModeLevels = int(table.LevelData.size());
        race.LevelReward = table.LevelCompleteReward;
    } else if (race.CurrentMode == Modes::KNOCKOUT) {
        race.CurrentLevel = 0;
    } else if (race.CurrentMode == Modes::QUICKRACE) {
        SetUpQuickRace();
        const bool isFantastic = race.qualitySetting.CurrentQuality == Quality::Fantastic;
        // Assigned after SetUpQuickRace so that this count is the one that stands. On any quality
        // but Fantastic it is halved by whole-number division, so 5 opponents become 2.
        race.NumberOfOpponents = Shared<QuickRaceLevelData>().NumberOfOpponents / (isFantastic ? 1 : 2);
    } else if (race.CurrentMode == Modes::TIME_ATTACK) {
        const auto& table = Shared<TimeAttackLevelData>();
        const TimeLevelData& level = table.timeLevelData.at(currentLevel);
        SetUpOlderLevel(level.carrierData);
        race.TotalModeLevels = int(table.timeLevelData.size());
        race.TotalLaps = level.NumberOfLaps;
        race.MaxRaceTime = level.TimeToComplete;
        race.LevelReward = table.LevelCompleteReward;
    }
}

void LevelSelectionScreen::SetCurrentModeValues() {
    SelectOlderMode();
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait, when the
// caller's may be gone.
Routine LevelSelectionScreen::EnableLock(Ref<SceneObject> lock) {
    lock->Get<Animator>().SetEnabled(true);
    co_await Seconds(1);
    lock->SetActive(false);
}

}  // namespace kd
