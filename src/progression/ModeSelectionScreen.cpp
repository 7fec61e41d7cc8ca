/*
 * Keeps the choice of a mode and starts it. Two lists work side by side: SelectNewMode goes
 * through SetModeStatus and stores a GameModes value with its record, SelectMode stores a Modes
 * value, and isQuickRaceChosen_ tells PlayChosenMode which of them to start. On start the screen
 * adds missing mode records over several frames. Each time its panel opens, it selects the
 * remembered mode again and refreshes the lock marks. Highlight keeps the lit card and the flag in
 * step.
 */
#include "progression/ModeSelectionScreen.h"

#include "foundation/data/Data.h"
#include "menus/Links.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "race/LevelSetup.h"
#include "services/AnalyticsManager.h"

namespace kd {
namespace {

void ScaleTo(Component& owner, SceneObject& button, float scale) {
    tween::Scale(owner, button, Vec3(scale), 0.5f).SetEase(Ease::OutBack);
}

}  // namespace

void ModeSelectionScreen::OnEnable() {
    UIBase::OnEnable();
    if (knockOutButton) knockOutButton->interactable = IsModeUnlocked(Modes::KNOCKOUT);
}

void ModeSelectionScreen::OnStart() {
    UIBase::OnStart();
    notEnoughCoinsText->SetActive(false);
    // A quick race runs as PRACTICE, which is no mode to come back to.
    isQuickRaceChosen_ = gameplayData.gameMode == GameModes::PRACTICE;
    // The flag is taken first, as this line erases what it is read from. SetModeStatus later
    // treats NONE as the career.
    if (isQuickRaceChosen_) gameplayData.gameMode = GameModes::NONE;
    // The computer riders' pace goes by this cup, which no career race may have named yet.
    CategoryClass& cup = gameplayData.CurrentAnalyticsTrophieCup;
    // `cup` is a reference, so this writes to gameplayData, in time for CheckModesAvailable to
    // test the same field.
    if (cup == CategoryClass::None) cup = gameData.currentCup;
    Run(CheckModesAvailable());
}

Routine ModeSelectionScreen::CheckModesAvailable() {
    co_await EndOfFrame();
    const std::vector<bool>& won = *gameplayData.CurrentTrophieCup.level;
    // The size test comes first to guard the index. With ten levels a cup, won[9] is the cup's
    // last level, and winning it arms the event here only when the cup named for the race is
    // Rookie.
    const bool armsEvent = int(won.size()) >= LevelsPerCup && won[LevelsPerCup - 1] &&
                           gameplayData.CurrentAnalyticsTrophieCup == CategoryClass::Rookie;
    if (armsEvent) Data::gameSaveData.isSeasonPassEvent = true;

    // Each record is looked up before it is added, so coming back to this screen does not add a
    // second one.
    if (gameData.FindMode(GameModes::ELIMINATION)) {
        Log::Info("ELIMINATION found : ");
    } else {
        Log::Info("Add mode : elimination ");
        gameData.AddNewEliminationMode();
    }
    co_await EndOfFrame();
    if (gameData.FindMode(GameModes::LEADERBOARD)) {
        Log::Info("leaderboard race found : ");
    } else {
        gameData.AddNewLeaderboardMode();
    }
    co_await EndOfFrame();
    if (!armsEvent && !gameData.FindMode(GameModes::SEASONPASS)) gameData.AddNewSeasonpassMode();
}

void ModeSelectionScreen::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    if (isQuickRaceChosen_) {
        SelectMode(int(Modes::QUICKRACE));
    } else {
        // A mode that is shut now, in an old or edited save, gives way to the career, so that the card that is lit
        // is always the one that PLAY starts.
        if (!SetModeStatus(int(gameplayData.gameMode))) SetModeStatus(int(GameModes::CAMPAIGN));
        PlayButtonClickForward();
    }
    CheckForModeUnlock();
    AnimateTitleObject();
    PanelOpenSound();
}

void ModeSelectionScreen::SelectNewMode(int modeNumber) {
    if (SetModeStatus(modeNumber)) {
        PlayButtonClickForward();
    } else {
        PlayErrorSound();
    }
}

bool ModeSelectionScreen::SetModeStatus(int modeNumber) {
    // Reading NONE as the career also keeps the card index below, int(mode) - 1, from becoming -1.
    const GameModes mode = GameModes(modeNumber) == GameModes::NONE ? GameModes::CAMPAIGN : GameModes(modeNumber);
    bool isFound = false;
    for (const auto& entry : gameData.NewModes) {
        if (entry->gameMode != mode) continue;
        Log::Info("_modeNumber: {}  modeStat.IsModeLocked: {}", int(mode), entry->IsModeLocked);
        // Asked before the record is made current, so that a locked one does not become it.
        if (!MaySelect(*entry)) return false;
        Log::Info("_modeNumber: {}", int(mode));
        gameData.CurrentGameModeStats = entry;
        isFound = true;
    }
    // Without a record of its own the mode would play on another's.
    if (!isFound) return false;
    gameplayData.gameMode = mode;
    Highlight(&modesBtns.at(int(mode) - 1));
    if (mode == GameModes::CHAMPIONSHIP) ChampionMode();
    LogModeSelectionEvent(NameOf(mode) + "_ModeClicked");
    return true;
}

bool ModeSelectionScreen::MaySelect(const NewModeStats& mode) {
    const bool isComingSoon = (mode.gameMode == GameModes::PRACTICE && mode.IsModeLocked) ||
                              (mode.gameMode == GameModes::LEADERBOARD && mode.TotalLevelUnlocked <= 0);
    // The championship applies its own rule when it is played.
    const bool isShut = mode.IsModeLocked && mode.gameMode != GameModes::CHAMPIONSHIP;
    // Tested before the lock, so a locked PRACTICE shows this message instead of the lock text and
    // is still refused by the return value. A leaderboard with no open level shows it too, but is
    // refused only if its record is locked.
    if (isComingSoon) {
        ShowForASecond(*comingSoonText);
    } else if (isShut) {
        // Or the tap would seem to have chosen it, and PLAY would start the mode that is still lit.
        const ModeButtons& card = modesBtns.at(int(mode.gameMode) - 1);
        lockedModeText->FindInChildren<Text>(true)->text =
            card.lockedText.empty() ? "This mode is locked" : card.lockedText;
        ShowForASecond(*lockedModeText);
    }
    return !isShut;
}

bool ModeSelectionScreen::IsChosen(GameModes mode) const {
    // Both the record and gameMode are compared because they can part: OnStart may set gameMode to
    // NONE while the record stays. The championship passes with a locked record, as it does in
    // MaySelect.
    const NewModeStats& record = *gameData.CurrentGameModeStats;
    return gameplayData.gameMode == mode && record.gameMode == mode &&
           (!record.IsModeLocked || mode == GameModes::CHAMPIONSHIP);
}

void ModeSelectionScreen::Highlight(const ModeButtons* chosen) {
    const auto show = [&](const ModeButtons& mode) {
        // Cards are told apart by address, so `chosen` must point to an entry of modesBtns or to
        // quickRaceBtn itself; a copy would light nothing.
        const bool isChosen = &mode == chosen;
        mode.selectedState->SetActive(isChosen);
        mode.staticObject->SetActive(!isChosen);
        mode.animatingObject->SetActive(isChosen);
        if (mode.details) mode.details->SetActive(isChosen);
        ScaleTo(*this, mode.modeBtn->Object(), isChosen ? 1.03f : 1);
        auto& loop = mode.modeBtn->Object().Get<UIBase>();
        isChosen ? loop.PlayAnimationNow() : loop.StopAnimationNow();
    };
    std::ranges::for_each(modesBtns, show);
    show(quickRaceBtn);
    // Lighting a card of the newer list clears the flag, so the play button follows the card last
    // lit.
    isQuickRaceChosen_ = chosen == &quickRaceBtn;
}

void ModeSelectionScreen::ChampionMode() {
    if (championPassesText) championPassesText->text = std::to_string(championModeLevelData.tournamentPasses);
    // The saved count overwrites both the working total and the mode statistics, so progress must
    // reach the save status to outlast the next selection.
    gameData.CurrentModeStats->TotalLevelUnlocked = championModeLevelData.TotalLevelsUnlocked =
        championLevelSaveStatusData.TotalLevelsUnlocked;
    championModeLevelData.IsModeUnlocked = championLevelSaveStatusData.IsModeUnlocked;
    gameplayData.tournamentPassesReward = 0;
}

void ModeSelectionScreen::SelectMode(int modeNumber) {
    gameplayData.CurrentMode = Modes(modeNumber);
    // Only the quick race has a card to light here; SetCurrentModeValues marks the older list's
    // own buttons.
    if (gameplayData.CurrentMode == Modes::QUICKRACE) Highlight(&quickRaceBtn);
    SetCurrentModeValues();
    LogModeSelectionEvent(NameOf(gameplayData.CurrentMode));
    PlayButtonClickForward();
}

void ModeSelectionScreen::SetCurrentModeValues() {
    const auto show = [this](Modes mode, const Ref<SceneObject>& button, const Ref<SceneObject>& outline) {
        const bool isChosen = mode == gameplayData.CurrentMode;
        if (outline) outline->SetActive(isChosen);
        if (button) ScaleTo(*this, *button, isChosen ? 1.05f : 1);
    };
    show(Modes::CAREER, campaignModeButton, campaignModeOutline);
    show(Modes::QUICKRACE, pvpModeButton, pvpModeOutline);
    // The knockout button is tested out here because Object() is called on it before `show` could
    // skip a null one.
    if (knockOutButton) {
        knockOutButton->interactable = IsModeUnlocked(Modes::KNOCKOUT);
        show(Modes::KNOCKOUT, knockOutButton->Object(), knockoutModeOutline);
    }
    SelectOlderMode();
}

bool ModeSelectionScreen::CheckModeStatus(GameModes mode) const {
    // A mode without a record counts as not locked, since any_of finds no match.
    return std::ranges::any_of(gameData.NewModes,
                               [mode](const auto& entry) { return entry->gameMode == mode && entry->IsModeLocked; });
}

bool ModeSelectionScreen::IsModeUnlocked(Modes mode) const {
    return std::ranges::any_of(gameData.ModeStatsList,
                               [mode](const auto& entry) { return entry->CurrentMode == mode && entry->IsModeLocked; });
}

void ModeSelectionScreen::CheckForModeUnlock() {
    knockOutVideoButton->SetActive(!gameData.GetModeStatus(GameModes::KNOCKOUT));
    for (const ModeButtons& mode : modesBtns) {
        bool isLocked = CheckModeStatus(mode.modeIs);
        // For the season pass the event flag replaces the record's own lock. MaySelect does not
        // look at the flag, so a marked card may still be chosen; PlayNewSelectedMode then shows
        // licenseRaceText instead of starting.
        if (mode.modeIs == GameModes::SEASONPASS) isLocked = !Data::gameSaveData.isSeasonPassEvent;
        if (mode.modeIs == GameModes::CHAMPIONSHIP) {
            // Either the saved unlock or a current cup of Amateur or higher clears the
            // championship's mark, whatever its record says.
            isLocked = !championLevelSaveStatusData.IsModeUnlocked && gameData.currentCup < CategoryClass::Amateur;
        }
        if (mode.lockMark) mode.lockMark->SetActive(isLocked);
    }
}

void ModeSelectionScreen::PlayChosenMode() {
    // The lists keep their choice in separate fields: PlaySelectedMode goes by CurrentMode and
    // PlayNewSelectedMode by gameMode.
    isQuickRaceChosen_ ? PlaySelectedMode() : PlayNewSelectedMode();
}

void ModeSelectionScreen::PlayNewSelectedMode() {
    switch (gameplayData.gameMode) {
        case GameModes::NONE:
        case GameModes::CAMPAIGN:
            LoadSelectedModeLevels();
            gameplayData.EliminateCounterPerTime = 1;
            break;
        case GameModes::KNOCKOUT: PlayKnockOutRace(); break;
        case GameModes::CHAMPIONSHIP: PlayChampionMode(); break;
        case GameModes::ELIMINATION: PlayEliminationRace(); break;
        case GameModes::SEASONPASS:
            Data::gameSaveData.isSeasonPassEvent ? PlaySeasonPassRace() : ShowForASecond(*licenseRaceText);
            break;
        default: break;
    }
}

void ModeSelectionScreen::PlaySelectedMode() {
    switch (gameplayData.CurrentMode) {
        case Modes::NONE:
        case Modes::CAREER: MainMenuUIHandler::Instance->OpenLevelSelectionPanel(); break;
        case Modes::KNOCKOUT: PlayKnockOutRace(); break;
        case Modes::QUICKRACE: PlayQuickRace(); break;
        default: break;
    }
}

void ModeSelectionScreen::LoadSelectedModeLevels() {
    if (gameplayData.gameMode == GameModes::NONE || gameplayData.gameMode == GameModes::CAMPAIGN) {
        MainMenuUIHandler::Instance->OpenLevelSelectionPanel();
    }
}

void ModeSelectionScreen::MoreGames() {
    PlayButtonClickForward();
    Shared<Device>().OpenUrl(AddressOf(Link::developerPage));
}

void ModeSelectionScreen::ShowForASecond(SceneObject& message) {
    message.SetActive(true);
    // The lambda holds a reference, so the message object must still exist a second later.
    Invoke([&message] { message.SetActive(false); }, 1);
}

void ModeSelectionScreen::LogModeSelectionEvent(const std::string& name) {
    AnalyticsManager::LogCustomEventToAll(name);
}

}  // namespace kd
