/*
 * Runs the screen that follows a completed race. Entering the panel's state prepares the
 * leaderboard, covers it with the winning screen and moves the game on to the podium state.
 * isRewarded_ limits the reward, the results event and the automatic anthem to the first entry,
 * while UIStateIsActive keeps the series tables from being rebuilt until the panel has left its
 * state. The buttons then switch between the tables or leave for the next level, with a bike still
 * to be unlocked taking precedence.
 */
#include "race_ui/results/LevelCompletePanel.h"

#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "progression/GameUnlockReward.h"
#include "race/LevelSetup.h"
#include "race/RankManager.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/Leaderboard.h"

namespace kd {
namespace {

constexpr int UpgradeTutorialLevel = 2;
constexpr int PodiumPlaces = 3;
constexpr float AnthemLength = 8;  // real seconds

Routine StopAfter(Ref<EventEmitter> emitter, float realSeconds) {
    // Waits in real time, so a slowed or paused game does not lengthen the anthem.
    co_await RealSeconds(realSeconds);
    emitter->Stop();
}

template <class Table>
void BuildTable(SceneObject& panel, std::string_view name) {
    // A panel without this table is only logged, and the rest of the screen still comes up.
    if (auto* table = panel.Find<Table>()) {
        table->Initialize_RanksUI();
    } else {
        Log::Info("{}().Initialize_RanksUI() not found on  :: {}", name, panel.name);
    }
}

}  // namespace

void LevelCompletePanel::OnEnable() {
    UIBase::OnEnable();
    Listen(MainMenuBtn->clicked, &LevelCompletePanel::LoadNextLevel);
    Listen(leaderboardBtn->clicked, &LevelCompletePanel::ShowLeaderboardScreen);
}

void LevelCompletePanel::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    if (state != PanelUIState) {
        UIStateIsActive = false;
        return;
    }

    // Taken before ShowWinningScreen changes the game state, so that a nested call into this
    // handler would already find it set.
    const bool isFirstEntry = !std::exchange(isRewarded_, true);
    ShowLeaderboardScreen();
    // Comes second because it hides the leaderboard that the previous call switched on; the other
    // way round, the leaderboard would stay up.
    ShowWinningScreen();
    if (isFirstEntry) {
        SetRewardedAdBasedOnPosition();
        resultsRecorded.Raise();
        PodiumSound();
    }
    // The podium's anthem is a fanfare of its own, in another key.
    if (GameplayAudioManager::Instance && !podiumSoundEmitter->IsPlaying()) {
        GameplayAudioManager::Instance->LevelComplete_Sound();
    }
    UpdateLevelCompleteStats();

    if (gameplayData.IsTutorial) tutorialObjects.at(0).TutorialStepObjects.ApplyButtonStatus();
    // Without a fuel manager the fuel counts as limited, so the icons depend on the saved setting
    // alone.
    const bool isUnlimited = FuelSystemManager::Instance && FuelSystemManager::Instance->isUnlimitedFuel;
    for (const auto& icon : fuelIcons) icon->SetActive(Data::gameSaveData.isFuelSystem && !isUnlimited);
}

void LevelCompletePanel::ShowLeaderboardScreen() {
    screenLeaderboard->SetActive(true);
    raceTime->SetActive(false);
    ShowCircuit();
    championStandingButton->Parent()->SetActive(gameplayData.gameMode == GameModes::CHAMPIONSHIP);
    const std::string cup =
        IsModeTextCheck() ? NameOf(gameplayData.gameMode) : NameOf(gameplayData.CurrentAnalyticsTrophieCup);
    cupText->text = rookieCupTextWinning->text = RaceHeading(cup + " Cup");
    BuildRaceTables();
    PostLeaderboardValues();
}

void LevelCompletePanel::ShowWinningScreen() {
    screenLeaderboard->SetActive(false);
    winningScreen->SetActive(true);

    // The second check also records the reward type, and it is skipped when the tutorial check
    // already holds.
    const bool leadsToGarage = CheckIfBikeUpgradeTutorialAvailable() || CheckIfBikeRewardAvailable();
    if (leadsToGarage) GameUnlockReward::OnBikesUnlockedAtLevel.Raise(gameplayData.CurrentLevel);
    // The levels button is locked while the unlock event is leading the player to the garage.
    LevelsButton->interactable = !leadsToGarage;

    GameplayUIManager::Instance->SoundClickForward();
    GameStateController::Instance->ChangeGameState(GameState::LEVELCOMPLETE_PODIUM);
    completePanelRotatingReward->RotateNeedle();
}

bool LevelCompletePanel::CheckIfBikeUpgradeTutorialAvailable() const {
    return gameplayData.gameMode == GameModes::CAMPAIGN && gameplayData.CurrentLevel == UpgradeTutorialLevel &&
           !gameplayData.IsBikeUpgradeTutorialDone;
}

bool LevelCompletePanel::CheckIfBikeRewardAvailable() {
    if (gameplayData.gameMode != GameModes::CAMPAIGN) return false;
    const std::optional<int> bike = GameUnlockReward::BikeWonAt(gameplayData.CurrentLevel);
    // A bike that is already unlocked does not count, so winning the same level again offers no
    // second reward.
    if (!bike || !Data::bikeSaveData.data.at(*bike).islocked) return false;
    // A side effect of the check: each caller that gets true has also set the reward type to Bike.
    gameplayData.currentCompleteRewardType = GameCompleteRewardType::Bike;
    return true;
}

void LevelCompletePanel::UpdateLevelCompleteStats() {
    if (!UIStateIsActive) {
        Log::Info(":::::::: UpdateLevelCompleteStats :::::::: ");
        if (gameplayData.gameMode == GameModes::ELIMINATION) {
            BuildTable<DisplayEliminationLeaderboard>(Object(), "DisplayEliminationLeaderboard");
        } else if (gameplayData.gameMode == GameModes::CHAMPIONSHIP) {
            Log::Info("DisplayChampionLeaderboard>().Initialize_RanksUI()  :: ");
            BuildTable<DisplayChampionLeaderboard>(Object(), "DisplayChampionLeaderboard");
        } else {
            Log::Info("DisplayLeaderboard>().Initialize_RanksUI()  :: :::::");
        }
    }
    AnimateTitleObject();
    // Set after the tables are built, since the test above reads it; HandleGameStateChanged clears
    // it on any other state.
    UIStateIsActive = true;
    levelFinishTimeText->text = levelFinishTimeTextTmp->text = FinishTime();
    OnCoinsUpdatedEvent.InvokeEvent();
}

void LevelCompletePanel::LoadNextLevel() {
    // While the bike won here is still locked, the button announces it again instead of loading
    // the next level.
    if (CheckIfBikeRewardAvailable()) {
        GameUnlockReward::OnBikesUnlockedAtLevel.Raise(gameplayData.CurrentLevel);
    } else {
        GameplayUIManager::Instance->LoadNextLevel();
    }
}

void LevelCompletePanel::ChampionStanding() {
    isStandingLeaderboard = !isStandingLeaderboard;
    // Only the child is switched, because the panel itself carries the DisplayStandingLeaderboard
    // that is fetched below.
    championStandingPanel->Child(0).SetActive(isStandingLeaderboard);
    leaderboardPanel->SetActive(!isStandingLeaderboard);
    if (isStandingLeaderboard) championStandingPanel->Get<DisplayStandingLeaderboard>().Initialize_RanksUI();
}

void LevelCompletePanel::ChangePodiumState() {
    GameStateController::Instance->ChangeGameState(GameState::LEVELCOMPLETE_PODIUM);
    PodiumSound();
}

void LevelCompletePanel::PodiumSound() {
    const int rank = RankManager::instance->GetPlayerRank(gameplayData.PlayerName);
    Log::Info("playerRank::: {}", rank);
    // From fourth place down there is no anthem, and one that is already playing is left alone.
    if (rank > PodiumPlaces) return;
    podiumSoundEmitter->SetParameter("Position", float(rank));
    podiumSoundEmitter->Play();
    // Cancels the stop still pending from an earlier anthem. Without this, a replay 5 seconds into
    // the first would be cut off 3 seconds later instead of after its own 8.
    podiumSoundEnd_.Stop();
    podiumSoundEnd_ = Run(StopAfter(podiumSoundEmitter, AnthemLength));
}

void LevelCompletePanel::StopPodiumSound() {
    // The timer keeps running and later stops a silent emitter, unless PodiumSound cancels it
    // first for a new anthem.
    podiumSoundEmitter->Stop();
}

void LevelCompletePanel::ShowMissMatchPopup() {
    classMissMatchPopup.ShowMissMatchPopup(NameOf(gameData.currentCup));
}

}  // namespace kd
