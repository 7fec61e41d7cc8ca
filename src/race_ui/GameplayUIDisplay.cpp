/*
 * Keeps the race screen's texts, turn banner and rank list up to date. Events from the race
 * manager, the input and the shared channels arrive at small handlers that write one text each.
 * Rank entries are created from templates under two parents, and clicks, analytics and delays are
 * passed on to the UI manager. OnCreate() claims the single shared instance, which later code
 * reaches through `instance`.
 */
#include "race_ui/GameplayUIDisplay.h"

#include "bike/InputController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "presentation/camera/BikeCamera.h"
#include "race/Indicators.h"
#include "race/RaceManager.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/PlayerRankUI.h"

namespace kd {

void GameplayUIDisplay::OnCreate() {
    // A second copy destroys itself and leaves before touching any shared data, so the first one
    // stays in charge.
    if (instance) return Object().Destroy();
    instance = this;
    gamePlayData.IsGameplay = true;
    const auto& objectives = gameplayUIManager->currentObjectives.ActiveObjectives;
    // Just the first active objective is named; with none, the text keeps what it had.
    if (!objectives.empty()) currentObjectiveText->text = ToUpper(objectives.front()->levelObjective.Title);
}

void GameplayUIDisplay::OnStart() {
    Listen(RaceManager::Timer_Update, &GameplayUIDisplay::TimerUpdate);
    Listen(InputController::onTutorialSwitch, &GameplayUIDisplay::TutorialShiftStep);
    Listen(onAllBikesCounterChanged.GameEvent, &GameplayUIDisplay::AllBikesCounterChanged);
    Listen(onPlayerRankChanged.GameEvent, &GameplayUIDisplay::OnPlayerRankUpdate);
}

void GameplayUIDisplay::HandleGameStateChanged(GameState state) {
    // The base class handles the state first, then the timer background is added: it shows while
    // racing or paused, if the race has a time limit.
    UIBase::HandleGameStateChanged(state);
    const bool isRacing = state == GameState::GAMEPLAY || state == GameState::PAUSED;
    if (knockOutTimerBg) knockOutTimerBg->SetActive(isRacing && gamePlayData.MaxRaceTime > 0);
}

void GameplayUIDisplay::AllBikesCounterChanged(int count) {
    totalPlayer = count;
    DisplayTotalPlayers();
}

void GameplayUIDisplay::DisplayTotalPlayers() {
    if (totalPlayers->Object().IsActive()) totalPlayers->text = fmt::format(" / {}", totalPlayer);
}

void GameplayUIDisplay::DisplayRank(int rank) {
    // Stores the new rank and compares the old one in a single step, so a repeated rank costs no
    // text update. The initial -1 lets the first real rank through.
    if (std::exchange(lastRank, rank) == rank) return;
    if (rankCountText->Object().IsActive()) rankCountText->text = std::to_string(rank);
}

std::string GameplayUIDisplay::LapsText(int lap, int totalLaps, const GameplayData& race) {
    // Lap 2 of 3 reads "2 / 3", but "2 / ∞" as soon as MaxRaceTime is above 0.
    return race.MaxRaceTime > 0 ? fmt::format("{} / ∞", lap) : fmt::format("{} / {}", lap, totalLaps);
}

void GameplayUIDisplay::DisplayLaps(int completedLaps) {
    // A total of 0 is shown as 1, so the text never reads "0 / 0".
    lapCountText->text = LapsText(completedLaps, std::max(1, int(gamePlayData.TotalLaps)), gamePlayData);
}

void GameplayUIDisplay::TimerUpdate(float seconds) {
    timeText->text = TimerCounter::ConvertAndDisplayTime(seconds);
}

void GameplayUIDisplay::HideAndShowIndicators(bool show, IndicatorType type) {
    constexpr float SecondsToWarning = 2.5f;
    if (show && (type == IndicatorType::Left || type == IndicatorType::Right)) {
        const std::string turn = type == IndicatorType::Left ? "Turn Left" : "Turn Right";
        // One picture serves both turns: a scale of -1 on x mirrors it for left.
        indicationImage->Object().SetLocalScale({type == IndicatorType::Left ? -1 : 1, 1, 1});
        indicationText->text = turn;
        // The last bend's warning must not name the wrong side on this one's banner.
        turnWarning_.Stop();
        // The text is captured by value because it is used 2.5 seconds later, when "Turn Left"
        // becomes "Turn Left Carefully".
        turnWarning_ = Invoke([this, turn] { indicationText->text = turn + " Carefully"; }, SecondsToWarning);
    }
    indication->SetActive(show);
}

SceneObject& GameplayUIDisplay::SpawnObject(const Template& recipe) {
    return Instantiate(recipe, *rankParentUI);
}

Text& GameplayUIDisplay::SpawnPlayerRank() {
    // Relies on the template's first child carrying the text.
    return SpawnObject(playerGameplayRankPrefab).Child(0).Get<Text>();
}

PlayersRankGameplay& GameplayUIDisplay::SpawnLeaderBoardUI() {
    return SpawnObject(playerGameplayRankPrefab).Get<PlayersRankGameplay>();
}

SceneObject& GameplayUIDisplay::SpawnPlayerRankUI() {
    return Instantiate(playerRankPrefab, *RanksPositioningParent);
}

void GameplayUIDisplay::EnableGridLayout() {
    if (auto* grid = rankParentUI->Find<GridLayout>()) grid->SetEnabled(true);
}

void GameplayUIDisplay::ChangeCameraView() {
    BikeCamera::Instance->ChangeCameraView();
    SoundClickForward();
}

void GameplayUIDisplay::Restart() {
    // Tracking stops before the current scene is loaded again by its own name.
    RaceManager::StopTracking();
    Scenes::Load(Object().OwningScene().Name());
}

void GameplayUIDisplay::SendEvent(const std::string& name) {
    gameplayUIManager->SendEvent(name);
}

void GameplayUIDisplay::SoundClickForward() {
    gameplayUIManager->SoundClickForward();
}

Routine GameplayUIDisplay::Delay(std::function<void()> callback, float seconds) {
    return gameplayUIManager->Delay(std::move(callback), seconds);
}

}  // namespace kd
