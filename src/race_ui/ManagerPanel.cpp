/*
 * Shows the manager's messages over the race. A cutscene's start opens a briefing that is typed
 * out letter by letter, and either the end of the typing or the end of the cutscene closes it
 * through the same handler. The upgrade tutorial moves on by taps, and reward pop-ups stay until
 * ClosePopupPanel. The typed text is shared through messageString, so one message at a time can be
 * typed.
 */
#include "race_ui/ManagerPanel.h"

#include "platform/text/Font.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BikeUpgradeTutorial.h"
#include "race/GameObjectives.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

constexpr float BriefingPace = 0.02f;  // seconds a character
constexpr int UpgradeTutorialSteps = 4;
/// The career level after which the player is sent to learn about upgrades.
constexpr int UpgradeLessonLevel = 2;

}  // namespace

void ManagerPanel::OnStart() {
    Listen(OnCutSceneStartedEvent.GameEvent, &ManagerPanel::HandleCutSceneStartedEvent);
    Listen(OnCutSceneEndedEvent.GameEvent, &ManagerPanel::HandleCutSceneEndedEvent);
    // The button is optional; a panel without one still shows its briefings.
    if (tapToContinue) tapToContinue->clicked.Subscribe(*this, &ManagerPanel::OnTapToContinue);
    HideBoxes();
}

void ManagerPanel::HideBoxes() {
    messageBox->SetActive(false);
    popupPanel->SetActive(false);
}

void ManagerPanel::HandleCutSceneStartedEvent(Ref<SceneObject>) {
    Log::Info("messageBox HandleCutSceneStartedEvent");
    const GameObjectives& objectives = *gameplayData.CurrentGameObjectives;
    const bool isKnockOut = objectives.IsHasObjectiveType(ObjectiveType::KnockoutRace);
    const bool isDuel = objectives.IsHasObjectiveType(ObjectiveType::DuelRace);
    // Duels are briefed in every mode, knockouts in every mode but elimination.
    if (!isDuel && (!isKnockOut || gameplayData.gameMode == GameModes::ELIMINATION)) return;
    ShowMessageBox({BriefingPace, isKnockOut ? knockoutText : quickoutText});
    Object().Get<Canvas>().SetEnabled(true);
}

void ManagerPanel::HandleCutSceneEndedEvent() {
    Log::Info("messageBox HandleCutSceneEndedEvent");
    // Stops a briefing that is still being typed, or it would go on writing into a hidden box.
    typing_.Stop();
    Object().Get<Canvas>().SetEnabled(false);
    HideBoxes();
}

void ManagerPanel::ShowMessageBox(const Message& message) {
    messageBox->SetActive(true);
    Write(message);
}

void ManagerPanel::ShowPopupPanel(const Message& message) {
    popupPanel->SetActive(true);
    Write(message);
}

void ManagerPanel::Write(const Message& message) {
    // The routine before must end before messageString changes, or two of them would write to the
    // label in turn.
    typing_.Stop();
    messageString = message.message;
    if (message.Timer > 0) {
        typing_ = Run(WriteText(message.Timer, messageText));
    } else {
        ShowText(*messageText, messageString);
    }
}

void ManagerPanel::ShowText(Text& label, std::string text) {
    label.text = std::move(text);
}

Routine ManagerPanel::WriteText(float secondsPerCharacter, Ref<Text> label) {
    // Cutting whole characters rather than bytes keeps a letter of several bytes from being split.
    const std::u32string characters = DecodeUtf8(messageString);
    // Counted from the clock, since a character's time need not be a whole number of frames.
    for (float typed = 0; typed < float(characters.size() + 1); typed += Time::Delta() / secondsPerCharacter) {
        // The loop runs one character's time past the end, so that the full text is drawn too. At
        // 0.02 seconds each, 100 characters take 101 * 0.02 = 2.02 seconds.
        ShowText(*label, EncodeUtf8(characters.substr(0, std::size_t(typed))));
        co_await NextFrame();
    }
    // The handle is dropped first, because the handler below calls Stop on it and would otherwise
    // stop this very routine.
    typing_ = {};
    HandleCutSceneEndedEvent();
}

// Goes past Write, so nothing is typed and the box does not close by itself.
void ManagerPanel::ShowBikeUpgradeMessageBox(const Message& message, const std::string& description, bool boxState) {
    ShowText(*welcomeText, message.message);
    ShowText(*messageText, description);
    messageBox->SetActive(boxState);
}

void ManagerPanel::OnTapToContinue() {
    if (gameplayData.IsBikeUpgradeTutorialDone) return;
    // Four taps raise steps 1 to 4, and the fifth completes the tutorial and sets the counter back
    // to 0.
    if (counter < UpgradeTutorialSteps) return BikeUpgradeTutorial::OnBikeUpdgradeTutorialStepUpdate.Raise(++counter);
    BikeUpgradeTutorial::OnBikeUpdgradeTutorialComplete.Raise();
    counter = 0;
    HideBoxes();
}

void ManagerPanel::ShowRewardPopupPanel(const Message& message, const std::string& header,
                                        const std::string& rewardClass, const Sprite& picture) {
    popupPanel->SetActive(true);
    ShowText(*ManagerInstructions, message.message);
    ShowText(*headerText, header);
    rewardImage->sprite = picture;
    // An empty picture or class hides its widget, so that nothing from the last reward stays in
    // view.
    rewardImage->Object().SetActive(bool(picture));
    ShowText(*rewardClassTxt, rewardClass);
    rewardClassTxt->Object().SetActive(!rewardClass.empty());
}

void ManagerPanel::ShowGoToMainMenuPopupPanel(const Message& message, const std::string& header) {
    ShowRewardPopupPanel(message, header, {}, {});
}

void ManagerPanel::ClosePopupPanel() {
    Object().Get<Canvas>().SetEnabled(false);
    popupPanel->SetActive(false);
    // The garage is offered through the race's controller, so where there is none the pop-up just
    // closes.
    const bool isLessonDue = gameplayData.CurrentLevel == UpgradeLessonLevel && !gameplayData.IsBikeUpgradeTutorialDone;
    if (isLessonDue && GameplayUIManager::Instance) GameplayUIManager::Instance->GoToGarage();
}

}  // namespace kd
