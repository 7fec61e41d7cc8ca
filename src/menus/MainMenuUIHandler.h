#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/PlayerNames.h"
#include "platform/render/PostProcess.h"

namespace kd {

class AdvanceSettingsScreen;
class Camera;
class Canvas;
class ControlsScreen;
class DailyRewardsScreen;
class GarageScreen;
class LevelSelectionScreen;
class MainMenuScreen;
class ModeSelectionScreen;
class PlayerInfoScreen;
class RectTransform;
class SettingScreen;
class ShopScreen;
class SoundsDisplayScreen;
class TopBarScreen;
class UIBase;
class UpgradePanelScreen;
class VirtualCamera;

/// The controller of the menu scene: shows each state's canvas and camera, routes the player when the scene starts,
/// and is the menu's only way to change the game state.
class MainMenuUIHandler : public Component {
public:
    using delay = std::function<void()>;

    struct UIPanels {
        Ref<MainMenuScreen> menuScreen;
        Ref<GarageScreen> garageScreen;
        Ref<ModeSelectionScreen> modesScreen;
        Ref<LevelSelectionScreen> levelsScreen;
        Ref<SettingScreen> settingsScreen;
        Ref<TopBarScreen> topBarScreen;
        Ref<ShopScreen> shopScreen;
        Ref<AdvanceSettingsScreen> advanceGraphicsScreen;
        Ref<SoundsDisplayScreen> soundsDisplayScreen;
        Ref<PlayerInfoScreen> playerInfoScreen;
        Ref<ControlsScreen> controlsScreen;
        Ref<DailyRewardsScreen> dailyRewarScreen;
        Ref<UpgradePanelScreen> upgradePanelScreen;
    };

    static inline Ref<MainMenuUIHandler> Instance;

    // These outlive the menu scene: the race reads and writes them too.
    /// The state before the last change that either scene's controller made.
    static inline GameState lastState = GameState::LOADING;
    /// What the player last picked to race with, whatever the garage is showing.
    static inline int lastUnlockedBikeSelected = 0;
    static inline int lastUnlockedBikerSelected = 0;

    GameplayData& gameplayData = Shared<GameplayData>();
    GameData& gameData = Shared<GameData>();
    PlayerNames& playerNames = Shared<PlayerNames>();
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();

    Ref<Canvas> LoadingPanel, MainMenuPanel, ModeSelectionPanel, LevelSelectionPanel, SettingPanel, ShopPanel,
        DailyRewardPanel, GaragePanel, UpgradesPanel, QuitPanel, SoundsDisplay, GameControls, PlayerProfile,
        AdvanceGraphics, Popup, LicenseUpgradation, TrophyCabinet, seasonPassEvent;
    /// Shown over the mode selection, with no state of its own.
    Ref<Canvas> LevelSelectionChampionPanel;
    UIPanels panelsType;

    /// Each is switched by activating its object.
    Ref<VirtualCamera> menuCamera, garageCamera, ridersCamera, modeSelectionCamera;
    Ref<Camera> CameraView;
    Ref<SceneObject> PostProcessObject;
    Ref<PostProcessVolume> postProcessingAttributes;
    PostProfile normalProfile, modeSelectionProfile;
    /// Where the menu's rider walks to.
    Ref<SceneObject> TargetFirstTransform, TargetSecondTransform;

    /// This controller may still start the first launch's tutorial race.
    bool isQuickPlayTutorial = true;

    void ChangeGameState(GameState new_state);
    GameState currentState() const;
    GameData& GetGameData() const { return gameData; }

    void OpenLoadingPanel();
    void OpenMainMenu();
    void OpenModeSelectionPanel();
    void OpenGaragePanel();
    void OpenUpgradesPanel();
    void OpenLevelSelectionPanel();
    void OpenSettingPanel();
    void OpenSubSettings(GameState state);
    void OpenShopPanel();
    /// The fuel pop-up.
    void OpenPopup();
    void OpenSeasonPassPanel();
    void OpenDailyRewardPanel();
    void OpenTrophyCabinetPanel();
    void OpenLicenseUpgrdationPanel();
    void OpenQuitPanel();
    void OpenseasonPassRace();
    /// Leaves for the race that a screen has prepared.
    void LaunchRace(UIBase& from);

    /// Goes where the current state and `lastState` lead.
    void Back();
    void BackToHome();

    void PlayCarrierModeTutorial();
    /// Starts the tutorial race.
    void QuickPlayCarrierTutorial();
    void TutorialMenuSteps();
    void TutorialGarageStep();
    void UpdateTutorialStep();

    void ShowBannerAd();
    void LogCustomEvent(const std::string& eventName);
    void ButtonClickForward();
    void ButtonClickBackward();
    void UnPauseAudio();
    void PlayLevelStartOnLoadingSound();
    void EarnFreeCoins();
    /// Returns to the main menu a second later, past `lastState`.
    void HandleOnDailyRewardClaimedEvent() { Run(CloseDailyReward()); }

    static int ObjectivePoint(int level);
    /// Calls after `duration` scaled seconds.
    static Routine Delay(delay fun, float duration);
    static Routine ScaleUp(Ref<RectTransform> rect, Vec2 small, Vec2 large, float duration);
    static Routine ScaleDown(Ref<RectTransform> rect, Vec2 small, Vec2 large, float duration);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { Run(StartUp()); }

    void HandleGameStateChanged(GameState state);
    void UseProfile(const PostProfile& profile);
    void EndMenuTutorial();
    static Routine CloseDailyReward();

    Routine StartUp();
    void ResumeTutorial();
    void OpenFirstScreen();
    void SetPlayerName();
    void CheckShowDailyReward();
    void LoadAllAds();
    void UpdatePlayerSessionCount();

    // What the controller asks of the garage and of the career's screens.
    Routine ShowBikeAndBiker();
    void ShowBikesTab();
    void ResetGarage();
    void WalkRiderIn();
    void WalkRiderOut();
    void SelectCurrentMode();
    void SelectOlderCareerMode();
    void PlayFirstLevel();
    void InitializeTrophies();
};

}  // namespace kd
