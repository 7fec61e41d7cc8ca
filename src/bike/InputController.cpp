/*
 * Passes control events to the player's bike by writing into its input record, and shows the
 * on-screen controls that fit the chosen mode. The bike arrives through PlayerBikeSpawned, and
 * Record reaches its input from then on. ChooseControlCatagory runs when play begins and after a
 * choice of steering, but the tutorial's early steps hold back what it shows.
 */
#include "bike/InputController.h"

#include "bike/BikeControl.h"
#include "bike/BikeInputBase.h"
#include "foundation/data/GameDataManager.h"
#include "platform/ui/Dropdown.h"
#include "race/SpawningSystem.h"
#include "race_ui/GameplayUIManager.h"

namespace kd {
namespace {

constexpr int TutorialOver = 5;
constexpr float TiltHintSeconds = 1;

}  // namespace

void InputController::OnEnable() {
    Listen(SpawningSystem::PlayerBikeSpawned, [this](SceneObject& bike) {
        bikeScript = bike.Get<BikeControl>();
        ResetControls();
    });
    Listen(OnGameStateChangedEvent.GameEvent, [this](GameState state) {
        if (state == GameState::GAMEPLAY) ChooseControlCatagory();
    });
    Listen(OnBikeCrashedEvent.GameEvent, &InputController::ResetControls);
}

// Needs bikeScript to be set, so no control call may come before the first bike has spawned.
BikeInputBase& InputController::Record() const {
    return *bikeScript->BikeInput;
}

void InputController::ResetControls() {
    Record().accelFwd = Record().accelBack = Record().steer = 0;
}

void InputController::BikeAccelForward(float amount) {
    if (gameplayData.IsTutorial && gameplayData.TutorialStepCount == 0) onTutorialSwitch.Raise(1);
    // While shift is held a zero is dropped, so letting go of the throttle does not end the drive.
    // A caller that releases both must clear shift first, as RidingButtons::Apply does, or the old
    // value stays.
    if (amount != 0 || !Record().shift) Record().accelFwd = amount;
}

void InputController::BikeAccelBack(float amount) {
    Record().accelBack = amount;
}

void InputController::BikeSteer(float amount) {
    Record().steerAmount = amount;
}

void InputController::BikeHandBrake(bool held) {
    Record().brake = held;
}

void InputController::BikeShift(bool held) {
    Record().shift = held;
}

void InputController::UpdateSteer_DropDown(int steerType) {
    gameplayData.ControlSetting->ControlMode = ControlMode(steerType);
    ChooseControlCatagory();
    if (GameDataManager::instance) GameDataManager::instance->SaveControlSelection();
}

void InputController::UpdateSteer_DropDown() {
    ControlMode& mode = gameplayData.ControlSetting->ControlMode;
    // Entry 0 keeps the present mode, and a value above 3 throws.
    mode = std::array{mode, ControlMode::swipe, ControlMode::tap, ControlMode::tilt}.at(SteerDropDown->Value());
    ChooseControlCatagory();
}

void InputController::ChooseControlCatagory() {
    currentControlMode = gameplayData.ControlSetting->ControlMode;
    // currentControlMode is already up to date here; steps 0 to 4 only leave the visible controls
    // as they are.
    if (gameplayData.IsTutorial && gameplayData.TutorialStepCount < TutorialOver) return;
    buttonControls->SetActive(currentControlMode == ControlMode::tap);
    TrackPad->SetActive(currentControlMode == ControlMode::swipe);
    currentControlMode == ControlMode::tilt ? ShowTiltHint() : DisableTiltImage();
}

void InputController::DisableControlImage() {
    tempControlMode = gameplayData.ControlSetting->ControlMode;
    if (tempControlMode == ControlMode::pc_keyboard) return;
    // At step 0 the buttons stay hidden even in tap mode.
    buttonControls->SetActive(tempControlMode == ControlMode::tap && gameplayData.TutorialStepCount > 0);
    if (tempControlMode == ControlMode::tilt) ShowTiltHint();
    if (tempControlMode == ControlMode::swipe) gameplayUIManager->EnableSteerAnimation();
}

void InputController::ShowTiltHint() {
    tiltButtonGameobject->SetActive(true);
    Invoke(&InputController::DisableTiltImage, TiltHintSeconds);
}

void InputController::DisableTiltImage() {
    tiltButtonGameobject->SetActive(false);
}

}  // namespace kd
