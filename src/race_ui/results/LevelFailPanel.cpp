/*
 * Presents a lost race and pays its consolation. Entering the panel's state fills the heading,
 * reason, experience and time, and starts the needle; the player can then take an experience bonus
 * or the needle's coins. Each offer hides its own control once it is taken, which keeps it from
 * being taken twice through that control.
 */
#include "race_ui/results/LevelFailPanel.h"

#include "foundation/data/Data.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "progression/BikeUpgrades.h"
#include "race/GameObjectives.h"
#include "race/LevelSetup.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "services/AdManager.h"

namespace kd {

void LevelFailPanel::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    // Updated on every state change, so the flag also drops when the game moves on to another
    // state.
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    Log::Info("HandleGameStateChanged : {0} : new state: [{0}] {1}", state, Shared<Device>().Now().ToString());
    AnimateTitleObject();
    ShowHeading();
    UpdateFailedReason();
    UpdateXp();
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->LevelFailed_Sound();
    UpdateFailedStatus();
    if (Shared<GameObjectives>().IsContestForPlaces()) BuildRaceTables();

    const GameModes mode = gameplayData.gameMode;
    if (mode == GameModes::CAMPAIGN || mode == GameModes::KNOCKOUT)
        levelReward2xText->Object().Parent()->SetActive(false);
}

void LevelFailPanel::ShowHeading() {
    ShowCircuit();
    // Event modes are headed by the mode's name, others by the current cup's name with " Cup"
    // added.
    rookieCupText->text = rookieCupTextWinning->text = RaceHeading(
        IsModeTextCheck() ? NameOf(gameplayData.gameMode) : NameOf(gameplayData.CurrentAnalyticsTrophieCup) + " Cup");
}

void LevelFailPanel::UpdateFailedReason() {
    const GameModes mode = gameData.CurrentGameModeStats->gameMode;
    // These modes have no objective but winning, so a fixed text replaces the level's and both
    // status images are hidden.
    const bool mustWin = mode == GameModes::KNOCKOUT || mode == GameModes::ELIMINATION || mode == GameModes::SEASONPASS;
    objectiveDescription->text = mustWin ? "Win The Race" : LevelObjectiveText();
    objectiveStatusImg1->SetActive(!mustWin);
    objectiveStatusImg2->SetActive(!mustWin);
}

void LevelFailPanel::UpdateXp() {
    xpsInLevel->text = levelReward2xText->text = FormatGrouped(RaceExperience());
}

void LevelFailPanel::UpdateFailedStatus() {
    levelFinishTimeText->text = FinishTimeText->text = FinishTime();
    completePanelRotatingReward->isLevelFailed = true;
    completePanelRotatingReward->RotateNeedle();
    // The way out past the needle leads to the garage: to its upgrades where the bike has some left.
    completePanelRotatingReward->UpdateMissOutBtnLabel(CurrentBikeCanBeUpgraded() ? "UPGRADE" : "GARAGE");
    // A race that paid no coins leaves the needle nothing to multiply, so the whole offer goes.
    if (gameplayData.coinsReward <= 0) consolationOffer->SetActive(false);
    // The check on isShowingMrecBanner avoids asking for a banner that is already up.
    if (AdManager* ads = AdManager::Instance.Get(); ads && !ads->isShowingMrecBanner) ads->ShowMrecBanner();
}

void LevelFailPanel::ShowLeaderboardScreen() {
    screenLeaderboard->SetActive(true);
    looserScreen->SetActive(false);
    BuildRaceTables();
    totalRewardText->text = "0";
    ShowHeading();
    PostLeaderboardValues();
}

void LevelFailPanel::Set2xRewardData() {
    // The bonus equals the race's experience once more, so the gain matches the figure shown on
    // levelReward2xText. Each call adds it again.
    Data::gameSaveData.xP += RaceExperience();
    Data::SaveGameDataAsync();
    UpdateXp();
    btn2xReward->SetActive(true);
    btn2xRewardButton->SetActive(false);
}

void LevelFailPanel::AddVideoRewardOnLevelFail() {
    // Takes the amount that the needle stands for at this moment.
    GiveLevelFailReward(completePanelRotatingReward->rewardAmount);
}

void LevelFailPanel::GiveLevelFailReward(int coins) {
    // Withdrawn before paying, as both ways of taking the coins sit inside this object.
    consolationOffer->SetActive(false);
    levelRewardText->text = FormatGrouped(coins);
    PayCoins(coins);
}

}  // namespace kd
