/*
 * Brings the main menu up, picks its first screen and moves the tutorial along. OnCreate claims
 * the single instance and starts the ads. StartUp copies the tutorial progress from gameData to
 * gameplayData, settles a tutorial left during a race, waits a second and opens a screen by the
 * flags of the last race. Those flags are cleared right after they are read, so the order inside
 * StartUp matters. The step count lives in both data objects, and UpdateTutorialStep raises the
 * two together.
 */
#include "foundation/data/Data.h"
#include "foundation/data/PlayerSessionManager.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "services/AdManager.h"
#include "services/GameplayServiceManager.h"

namespace kd {
namespace {

// The tutorial race takes the steps up to the first of these; the menu takes the rest.
constexpr int LastRaceStep = 4;
constexpr int MainMenuStep = 5;
constexpr int GarageStep = 6;

}  // namespace

void MainMenuUIHandler::OnCreate() {
    Log::Info("MainMenuUIHandler: {}", Object().name);
    // A second handler removes itself here, before it can replace Instance or load the ads again.
    if (Instance) return DestroyComponent();
    Instance = this;

    if (Data::Instance) {
        lastUnlockedBikeSelected = Data::CurBikeIndex;
        lastUnlockedBikerSelected = Data::CurBikerIndex;
    }
    PostProcessObject->SetActive(gameplayData.qualitySetting.CurrentQuality == Quality::Fantastic);
    LoadAllAds();
    UpdatePlayerSessionCount();
}

void MainMenuUIHandler::OnEnable() {
    Listen(OnGameStateChangedEvent.GameEvent, &MainMenuUIHandler::HandleGameStateChanged);
    if (gameplayData.TutorialStepCount != 0) Run(ShowBikeAndBiker());
}

void MainMenuUIHandler::LoadAllAds() {
    if (!AdManager::Instance) return;
    AdManager::Instance->LoadAppOpenAd();
    AdManager::Instance->LoadMrecBanner();
    AdManager::Instance->LoadRewardedVideo();
}

void MainMenuUIHandler::UpdatePlayerSessionCount() {
    Shared<Preferences>().SetInt("PlayerSessionCount", 1);
}

Routine MainMenuUIHandler::StartUp() {
    Log::Info("gameData.Current_SceneType : {}", gameData.Current_SceneType);
    gameData.Current_SceneType = Scene_Type::New_UI;
    ChangeGameState(GameState::LOADING);
    // ResumeTutorial judges by this copy, so the copy has to come first.
    gameplayData.TutorialStepCount = gameData.TutorialStepCount;
    gameplayData.IsTutorial = gameData.IsTutorial;
    InitializeTrophies();
    if (gameData.IsTutorial) ResumeTutorial();
    PlayerSessionManager::Instance->UpdateMainMenuStatus(true);

    co_await RealSeconds(1);
    UnPauseAudio();
    Log::Info("gameplayData.IsGameplay: {}", gameplayData.IsGameplay ? "True" : "False");
    SetPlayerName();
    OpenFirstScreen();
    // OpenFirstScreen has just used these flags. Left set, they would send the next start of the
    // menu to a race's follow-up screen again.
    gameplayData.IsGameplay = gameplayData.IsShowGarage = gameplayData.IsShowUpgradePanel = false;
    Shared<Device>().neverSleep = true;
    CheckShowDailyReward();
}

void MainMenuUIHandler::ResumeTutorial() {
    // Steps 1 to 4 count as a race left unfinished: at step 3 the tutorial is switched off and
    // gameplayData goes to 6. Step 0 and steps from 5 on carry on, with swipe control.
    const bool raceWasLeft = gameplayData.TutorialStepCount >= 1 && gameplayData.TutorialStepCount <= LastRaceStep;
    if (raceWasLeft) {
        gameData.IsTutorial = gameData.IsMenuTutorial = gameplayData.IsTutorial = false;
        gameplayData.TutorialStepCount = GarageStep;
    } else {
        gameData.ControlSetting->ControlMode = ControlMode::swipe;
    }
    const TrophieCup& cup = gameplayData.CurrentTrophieCup = gameData.RookieTrophies;
    Log::Info("{} : gameplayData.CurrentTrophieCup : {} :;length::  {}", gameData.RookieTrophies.Trophies, cup.Trophies,
              cup.level->size());
}

void MainMenuUIHandler::OpenFirstScreen() {
    if (gameData.TutorialStepCount == 0) {
        gameData.IsMenuTutorial = false;
        // The exchange clears the flag as it reads it, so one request starts one quick play.
        // Without the flag no screen is opened here.
        if (!std::exchange(isQuickPlayTutorial, false)) return;
        QuickPlayCarrierTutorial();
        LogCustomEvent("TutorialStep_-1");
        gameData.currentCup = CategoryClass::Rookie;
        return;
    }

    const bool afterRace = gameplayData.IsGameplay;
    Log::Info("gameplayData.IsGameplay::::::::{}", afterRace ? "True" : "False");
    // The first match wins: with both the upgrade and the garage flag set, the upgrades open. A
    // running tutorial skips the first three cases and, unless the race was a knockout or dual
    // one, ends in the main menu.
    if (afterRace && gameplayData.IsShowUpgradePanel && !gameData.IsTutorial) {
        OpenUpgradesPanel();
    } else if (afterRace && gameplayData.IsShowGarage && !gameData.IsTutorial) {
        OpenGaragePanel();
    } else if (afterRace && gameplayData.gameMode == GameModes::CAMPAIGN && !gameData.IsTutorial) {
        OpenLevelSelectionPanel();
    } else if (afterRace && (gameplayData.IsKnockOutRace() || gameplayData.IsDualRace())) {
        ChangeGameState(GameState::MODE_SELECTION);
    } else {
        OpenMainMenu();
        TutorialMenuSteps();
        LogCustomEvent("OpenMainMenu");
    }
}

void MainMenuUIHandler::SetPlayerName() {
    const Ref<GameplayServiceManager> services = GameplayServiceManager::instance;
    const std::string accountName = services ? services->userName : "";
    // A missing service or a blank account name leaves gameData.PlayerName as it was.
    if (!Trim(accountName).empty()) gameData.PlayerName = Trim(accountName);
    gameplayData.PlayerName = gameData.PlayerName;

    Log::Info("Fetch user name: {}", gameData.PlayerName);
    Log::Info("::::::Fetch user name:::::::: {}", accountName);
    Log::Info("Country Name::::::  {}", services ? services->CountryName : "");
}

void MainMenuUIHandler::CheckShowDailyReward() {
    const Session& session = PlayerSessionManager::Instance->currentSession.session;
    // In numbers: is_in_main_menu 1 with 3 games played passes as returning, 2 with 1 game passes
    // as fresh from the first race, and 2 with 2 games shows nothing.
    const bool isReturningPlayer = session.is_in_main_menu == 1 && session.has_played_game >= 1;
    const bool isAfterFirstRace = session.is_in_main_menu == 2 && session.has_played_game == 1;
    if (!isReturningPlayer && !isAfterFirstRace) return;
    // Only over the main menu: a player who has already moved on is not interrupted, and the calendar waits for a
    // later arrival in the menu.
    Invoke(
        [this] {
            if (currentState() == GameState::MAIN_MENU) OpenDailyRewardPanel();
        },
        2);
}

void MainMenuUIHandler::PlayCarrierModeTutorial() {
    if (!gameData.IsTutorial) return;
    SelectOlderCareerMode();
    PlayFirstLevel();
    ChangeGameState(GameState::LOADING);
    LogCustomEvent("PlayCarrierModeTutorial");
}

void MainMenuUIHandler::QuickPlayCarrierTutorial() {
    gameplayData.gameMode = GameModes::CAMPAIGN;
    const std::string mode = NameOf(gameplayData.gameMode);
    LogCustomEvent(mode + "_TutorialLoading");
    // The loop does not stop at a match, so of several entries for the mode the last one stays
    // current. With none, the level below starts on the stats already set.
    for (const auto& progress : gameData.NewModes) {
        if (progress->gameMode != gameplayData.gameMode) continue;
        gameData.CurrentGameModeStats = progress;
        Log::Info("{}", mode);
        LogCustomEvent(mode + "_ModeClicked");
        playerNames.ResetPlayerName();
        playerNames.GenerateNames();
    }
    PlayFirstLevel();
}

// The event carries the number reached, not the one left: a call at step 5 logs 6.
void MainMenuUIHandler::UpdateTutorialStep() {
    ++gameData.TutorialStepCount;
    ++gameplayData.TutorialStepCount;
    LogCustomEvent(fmt::format("TutorialStep_{}", gameplayData.TutorialStepCount));
    SaveManager::SaveData(gameplayData);
}

void MainMenuUIHandler::TutorialMenuSteps() {
    if (!gameData.IsTutorial || !gameData.IsMenuTutorial || gameData.TutorialStepCount != MainMenuStep) return;
    UpdateTutorialStep();
    LogCustomEvent(fmt::format("TutorialStep_{}", gameplayData.TutorialStepCount));
}

void MainMenuUIHandler::TutorialGarageStep() {
    if (!gameData.IsTutorial || !gameData.IsMenuTutorial || gameData.TutorialStepCount != GarageStep) return;
    // The flags go down before the step is raised, because UpdateTutorialStep saves gameplayData
    // and that save then holds the tutorial as ended. The count becomes 7, so the guard above
    // stops a second call.
    gameData.IsTutorial = gameData.IsMenuTutorial = gameplayData.IsTutorial = false;
    UpdateTutorialStep();
}

void MainMenuUIHandler::EndMenuTutorial() {
    if (!gameData.IsTutorial || gameplayData.TutorialStepCount <= 1) return;
    gameData.IsTutorial = gameData.IsMenuTutorial = gameplayData.IsTutorial = false;
    gameplayData.TutorialStepCount = GarageStep;
    SaveManager::SaveData(gameData);
}

}  // namespace kd
