#pragma once

#include "foundation/Channels.h"
#include "foundation/Singleton.h"
#include "foundation/data/GameData.h"
#include "foundation/data/GameplayData.h"

namespace kd {

class Animator;
class BikeControl;
class Canvas;
class GameObjectives;
class LevelCompletePanel;
class LevelFailPanel;
class Text;
struct SceneLoad;

/// The race scene's interface controller: one canvas for each game state, the start, the pause, the verdict and the
/// ways out of the race.
class GameplayUIManager : public Singleton<GameplayUIManager> {
public:
    struct LightCounterReference {
        /// Light 0 is the frame, which is lit with every other.
        std::vector<Ref<SceneObject>> Light_Reference;
        Ref<Text> Counter;

        /// `step` counts from 1.
        void UpdateLight(int step) const;
    };
    struct UIPanels {
        Ref<kd::LevelFailPanel> failedScreen;
        Ref<kd::LevelCompletePanel> completeScreen;
    };

    Ref<Canvas> GameplayControlPanel, CrashPanel, CountDownPanel;
    Ref<Animator> CountdownFadePanel;
    LightCounterReference CountDownLight;
    /// Its grandparent carries the hint's animator and image.
    Ref<SceneObject> steerArrowTutorial;
    Ref<Canvas> LevelFailPanel, PreCompletePanel, LevelCompletePanel, PausedPanel, LoadingPanel, PreparingAssetsPanel;
    Ref<Canvas> PopupPanel;
    /// These are switched by their users, not by the game state.
    Ref<Canvas> ManagerPopupPanel, ReviveCanvas, SeasonpassPanel, LicenseUpgradePanel;

    GameData& gameData = Shared<GameData>();
    GameplayData& gamePlayData = Shared<GameplayData>();
    GameObjectives& currentObjectives;
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    /// The player's.
    Ref<BikeControl> bike_controller;
    /// The time limit as the race began with it; knockouts move the limit on.
    float defaultTime = 0;
    UIPanels panelsType;
    std::shared_ptr<SceneLoad> async;

    GameplayUIManager();

    /// Remembers the present state as the last one.
    void ChangeGameState(GameState state);
    void PreparingAssets() { ChangeGameState(GameState::PREPARING_ASSETS); }
    void Race_CountDown();
    void GameplayStart();
    /// Shows the controls without a change of state.
    void EnableGameplayUI();
    void EnableCrash() { ChangeGameState(GameState::CRASH); }
    void FadeCountDown(bool fadeIn);
    void EnableSteerAnimation();
    void DisableSteerAnimation();
    void PauseGame();
    void ResumeGame();

    /// The player's race is over: shows the way to the results, or fails it after all.
    void LevelComplete();
    void LevelFailed();
    /// Judges the knockout objective by the player's place, and records the result.
    bool IsKnockOutCompleted();
    void ShowLicenseUpgrade();
    Routine StartOutroCinematics(float seconds);

    void SendEvent(const std::string& name);
    void ShowGameplayBanner(bool show);
    void BikeControllerListner(SceneObject& bike);
    void DisablePlayerWithAI();
    void SoundClickForward();
    void SoundClickBackward();
    void ActionCount() {}
    Routine Delay(std::function<void()> callback, float seconds);

    // The ways out of the race.
    void RestartGame();
    void LoadNextLevel();
    void GoToMainMenu();
    void GoToGarage();
    /// To the garage's bikes, for a bike that has no upgrades left to sell.
    void GoToBikes();
    /// Each copies the current level of its table into the race's data.
    void CampaignModeNextLevel();
    void EliminationLevelData();
    void SeasonPassNextLevel();
    void CarrierlevelData();
    Routine LoadSceneAsync(Scene_Type scene, float realSeconds);
    Routine LoadingNextLevelScene();

private:
    /// Every load of the race scene is served by its own controller.
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override { Run(StartRace()); }
    void OnAppFocus(bool focused) override {
        if (!focused) PauseWhileAway();
    }
    void OnAppPause(bool paused) override {
        if (paused) PauseWhileAway();
    }
    /// A race that the player cannot see comes back paused. An ad of the game's own is no such loss: it stops the
    /// clocks, and gives the race back as it was.
    void PauseWhileAway();
    /// The pause, without the click of a tap.
    void PauseRace();

    Routine StartRace();
    void SetAnalyticsCup();
    void HandleGameStateChanged(GameState state);
    bool IsRacePassed() const;

    void StartRaceAgain();
    void GoOnToNextRace(const std::string& eventName);
    void LeaveFor(Scene_Type scene);

    /// While the next race is about to load, every other way out is closed.
    Task nextRace_;
};

}  // namespace kd
