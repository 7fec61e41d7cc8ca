/*
 * Connects the race to its panels, analytics, adverts and click sounds. ChangeGameState() sends a
 * new state to the shared controller, and the listener set up in OnEnable() shows the panel
 * belonging to the state it hears of. StartRace() prepares a race, the pause methods suspend and
 * resume it, and LevelComplete() judges the result and leads to either PRE_COMPLETE or failure.
 * The player's bike arrives through a spawn event and is needed for judging an ordinary race.
 */
#include "race_ui/GameplayUIManager.h"

#include "bike/BikeControl.h"
#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "progression/LicenseUpgradationScreen.h"
#include "race/GameManager.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race/SpawningSystem.h"
#include "race/TrackPoint.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

constexpr float SteerHintSeconds = 2;
/// More laps than any race has, for a finish objective that is to count as met.
constexpr float AllLaps = 12;

}  // namespace

// Expects at least six lights, since step 5 uses index 5 and a missing one throws. Step 1 shows
// "3" and lights 1; step 2 shows "2", turns light 1 off and light 2 on.
void GameplayUIManager::LightCounterReference::UpdateLight(int step) const {
    constexpr int GoStep = 5;
    Counter->text = step >= GoStep ? "GO" : std::to_string(4 - step);
    if (step >= 2) Light_Reference.at(step - 1)->SetActive(false);
    Light_Reference.at(step)->SetActive(true);
    Light_Reference.at(0)->SetActive(true);
    if (step < GoStep) return;
    // At "GO" light 0, which was switched on just above, goes off again with 1 and 2, leaving
    // light 5 lit.
    for (const int light : {0, 1, 2}) Light_Reference[light]->SetActive(false);
}

GameplayUIManager::GameplayUIManager() : currentObjectives(Shared<GameObjectives>()) {}

void GameplayUIManager::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, &GameplayUIManager::HandleGameStateChanged);
}

Routine GameplayUIManager::StartRace() {
    // Subscribed before any preparation, so that a bike spawned during it is not missed. Judging
    // the race later depends on the controller stored by this listener.
    Listen(SpawningSystem::PlayerBikeSpawned, &GameplayUIManager::BikeControllerListner);
    PreparingAssets();
    // Remembers the time limit as it stood when the race was set up.
    defaultTime = gamePlayData.MaxRaceTime;
    co_await NextFrame();

    if (gamePlayData.gameMode == GameModes::CAMPAIGN) {
        SetAnalyticsCup();
        CampaignModeNextLevel();
    }
    gamePlayData.IsShowGarage = gamePlayData.IsShowUpgradePanel = false;
    AnalyticsManager::LogCustomGameModeAndLevel(true);
}

void GameplayUIManager::SetAnalyticsCup() {
    const int level = gamePlayData.CurrentLevel;
    Log::Info("::: AnalyticsCatagory ::: {}", level);
    // A level outside every cup leaves the previously stored cup in place.
    if (const CategoryClass cup = CupOfLevel(level); cup != CategoryClass::None)
        gamePlayData.CurrentAnalyticsTrophieCup = cup;
}

void GameplayUIManager::ChangeGameState(GameState state) {
    // Must be read before the change below, or the menu would remember the new state as the last
    // one.
    MainMenuUIHandler::lastState = GameStateController::Instance->GetGameState();
    GameStateController::Instance->ChangeGameState(state);
}

void GameplayUIManager::HandleGameStateChanged(GameState state) {
    // Panels are optional, and each is enabled for exactly one state. Moving from GAMEPLAY to
    // PAUSED therefore hides the controls and shows the pause panel in one pass.
    const auto show = [state](const Ref<Canvas>& canvas, GameState own) {
        if (canvas) canvas->SetEnabled(state == own);
    };
    show(GameplayControlPanel, GameState::GAMEPLAY);
    show(CrashPanel, GameState::CRASH);
    show(CountDownPanel, GameState::COUNT_DOWN);
    show(PausedPanel, GameState::PAUSED);
    show(LoadingPanel, GameState::LOADING);
    show(PreparingAssetsPanel, GameState::PREPARING_ASSETS);
    show(PreCompletePanel, GameState::PRE_COMPLETE);
    show(PopupPanel, GameState::POPUP);
    // The podium state leaves the fail and complete panels as they were, while the panels above
    // are still updated.
    if (state == GameState::LEVELCOMPLETE_PODIUM) return;
    show(LevelFailPanel, GameState::LEVELFAIL);
    show(LevelCompletePanel, GameState::LEVELCOMPLETE);
}

void GameplayUIManager::Race_CountDown() {
    ChangeGameState(GameState::COUNT_DOWN);
    SendEvent(NameOf(Scene_Type::Tarmix_Gameplay) + NameOf(GameState::COUNT_DOWN));
}

void GameplayUIManager::GameplayStart() {
    ChangeGameState(GameState::GAMEPLAY);
    SendEvent(NameOf(Scene_Type::Tarmix_Gameplay));
}

void GameplayUIManager::EnableGameplayUI() {
    // Shows the controls without a change of state, which the tutorial uses. The next state change
    // decides their visibility afresh.
    GameplayControlPanel->SetEnabled(true);
}

void GameplayUIManager::FadeCountDown(bool fadeIn) {
    CountdownFadePanel->SetTrigger(fadeIn ? "FadeIn" : "FadeOut");
}

void GameplayUIManager::EnableSteerAnimation() {
    steerArrowTutorial->SetActive(true);
    // The animator and the image of the hint sit two levels above the arrow, so the scene's
    // nesting matters here and in DisableSteerAnimation().
    steerArrowTutorial->Parent()->Parent()->Get<Animator>().SetEnabled(true);
    Invoke(&GameplayUIManager::DisableSteerAnimation, SteerHintSeconds);
}

void GameplayUIManager::DisableSteerAnimation() {
    const SceneObject& hint = *steerArrowTutorial->Parent()->Parent();
    auto& animator = hint.Get<Animator>();
    // The hint may be ended early, by a pause for example, and again by its 2 second timer. The
    // later call finds both parts off and does nothing.
    if (!steerArrowTutorial->IsActiveSelf() && !animator.IsEnabled()) return;
    steerArrowTutorial->SetActive(false);
    animator.SetEnabled(false);
    // The animator is already off, so it cannot write over this almost invisible white.
    hint.Get<Image>().color = colors::White.WithAlpha(0.01f);
}

void GameplayUIManager::PauseGame() {
    SoundClickForward();
    // The click belongs to the button alone; PauseWhileAway() goes to PauseRace() directly and
    // stays silent.
    PauseRace();
}

void GameplayUIManager::PauseRace() {
    DisableSteerAnimation();
    ChangeGameState(GameState::PAUSED);
    SendEvent("PauseGame");
    ShowGameplayBanner(false);
    if (AdManager::Instance) AdManager::Instance->ShowMrecBanner();
}

void GameplayUIManager::PauseWhileAway() {
    if (App::IsCovered() || GameStateController::Instance->GetGameState() != GameState::GAMEPLAY) return;
    // A race that a panel already holds still, as the revive offer does, comes back to that panel: resuming from a
    // pause would set it going beneath it.
    if (Time::Scale() == 0) return;
    Log::Info("The app went away in the middle of the race");
    PauseRace();
}

void GameplayUIManager::ResumeGame() {
    // Time has to run again before the race state returns, because a scale of 0 would keep scaled
    // timers frozen.
    Time::SetScale(1);
    Log::Info("Time.timeScaleeeeeee 1111");
    SendEvent("ResumeGame");
    ChangeGameState(GameState::GAMEPLAY);
    SoundClickForward();
    const ControlMode mode = gamePlayData.ControlSetting->ControlMode;
    // Applies the control mode as it stands now, so a change made during the pause takes effect on
    // bike 0.
    RaceManager::instance->GetMotorBike(0).Get<BikeControl>().SelectControl(mode);
    if (AdManager::Instance) AdManager::Instance->HideMrecBanner();
    Log::Info("Controls Mode {}", mode);
}

void GameplayUIManager::LevelComplete() {
    // Logged before the result is known, so passed and failed races are both reported.
    AnalyticsManager::LogCustomGameModeAndLevel(false);
    Log::Info("Got inside LevelComplete: {}", Object().name);
    // A knockout race is judged by rank alone and every other race by IsRacePassed(). The knockout
    // check also records progress, so it should run once per finish.
    const bool isKnockOut = currentObjectives.IsHasObjectiveType(ObjectiveType::KnockoutRace);
    if (isKnockOut ? !IsKnockOutCompleted() : !IsRacePassed()) return LevelFailed();

    Log::Info("PRE_COMPLETE: {}", Object().name);
    ChangeGameState(GameState::PRE_COMPLETE);
    ShowGameplayBanner(false);
}

bool GameplayUIManager::IsRacePassed() const {
    // Needs the controller from the spawn event. Winning is enough, and so is a duel objective or
    // having met all objectives; the tests stop at the first that holds.
    const bool isWinner = bike_controller->Object().Get<TrackPoint>().playerName == RankManager::instance->winner;
    return isWinner || currentObjectives.IsHasObjectiveType(ObjectiveType::DuelRace) ||
           currentObjectives.IsObjectivesCompleted();
}

bool GameplayUIManager::IsKnockOutCompleted() {
    const int rank = RankManager::instance->GetPlayerRank(gamePlayData.PlayerName);
    const bool completed = currentObjectives.ObjectiveSucceed(ObjectiveType::KnockoutRace, float(rank));
    // A knockout that is passed also settles a finish objective, using 12 laps as the figure. Its
    // outcome is logged but does not alter the verdict.
    if (completed && currentObjectives.IsHasObjectiveType(ObjectiveType::FinishTheRace)) {
        const bool finished = currentObjectives.ObjectiveSucceed(ObjectiveType::FinishTheRace, AllLaps);
        Log::Info("Got inside isKnockoutObjective Completed::::::: {}", finished);
    }

    GameManager::currentLevelObjectiveStatus = completed;
    auto& levels = gameData.CurrentGameModeStats->levels;
    // The cast turns a negative level into a huge number, so one comparison covers both ends. With
    // 8 levels, 0 to 7 are marked and 8 is skipped.
    if (completed && std::size_t(gamePlayData.CurrentLevel) < levels.size()) {
        levels[gamePlayData.CurrentLevel].isObjectiveComplete = true;
    }
    Log::Info("Got inside isKnockoutObjective Completed: {}", completed);
    return completed;
}

void GameplayUIManager::LevelFailed() {
    // The banner is taken down before the full-screen advert is requested, and the fail state
    // follows after both.
    ShowGameplayBanner(false);
    if (AdManager::Instance) AdManager::Instance->ShowInterstitial();
    ChangeGameState(GameState::LEVELFAIL);
    GameManager::Instance->levelFail = true;
    SendEvent(fmt::format("{}_LevelFailed_{}", gamePlayData.CurrentMode, gamePlayData.CurrentLevel));
}

void GameplayUIManager::ShowLicenseUpgrade() {
    // The offer appears when the current cup has 0 trophies left in its count, and not in the
    // World cup.
    if (gamePlayData.CurrentTrophieCup.Trophies != 0 || gameData.currentCup == CategoryClass::World) return;
    auto& licence = LicenseUpgradePanel->Object().Get<LicenseUpgradationScreen>();
    // The popup is filled in before its canvas is enabled, so it does not appear with old content.
    licence.ShowLicenseUpgradtionPopup(Data::gameSaveData.licenseCategory);
    licence.Enable(true);
    LicenseUpgradePanel->SetEnabled(true);
}

Routine GameplayUIManager::StartOutroCinematics(float seconds) {
    // The wait comes first, then PRE_COMPLETE is entered directly: the checks in LevelComplete()
    // are not repeated here.
    co_await Seconds(seconds);
    ChangeGameState(GameState::PRE_COMPLETE);
    SendEvent(fmt::format("{}_LevelComplete_{}", gamePlayData.CurrentMode, gamePlayData.CurrentLevel));
}

void GameplayUIManager::SendEvent(const std::string& name) {
    AnalyticsManager::LogCustomEventToAll(name);
}

void GameplayUIManager::ShowGameplayBanner(bool show) {
    // Without an advert manager the request is dropped, so callers need no check of their own.
    if (!AdManager::Instance) return;
    show ? AdManager::Instance->ShowBanner() : AdManager::Instance->HideBanner();
}

void GameplayUIManager::BikeControllerListner(SceneObject& bike) {
    bike_controller = bike.Get<BikeControl>();
}

void GameplayUIManager::DisablePlayerWithAI() {
    for (const auto& bike : RaceManager::instance->motorBikes) {
        // Entries can be empty, so each is tested before its bike is switched off.
        if (bike) bike->SetActive(false);
    }
    SoundClickForward();
}

void GameplayUIManager::SoundClickForward() {
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayButtonClickForward();
}

void GameplayUIManager::SoundClickBackward() {
    if (GameplayAudioManager::Instance) GameplayAudioManager::Instance->PlayButtonClickBack();
}

// The callback is taken by value so that the coroutine owns it through the wait. Whatever it
// captures by reference or pointer must last just as long.
Routine GameplayUIManager::Delay(std::function<void()> callback, float seconds) {
    co_await Seconds(seconds);
    callback();
}

}  // namespace kd
