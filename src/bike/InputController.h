#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
class BikeInputBase;
class Dropdown;
class GameplayUIManager;

/// Between the on-screen controls and the player's bike: shows the control set of the chosen mode and writes what
/// its buttons say into the bike's input record.
class InputController : public Component {
public:
    using OnTutorialSwitch = Event<int>;
    /// Raised with the tutorial's next step.
    static inline OnTutorialSwitch onTutorialSwitch;

    GameplayData& gameplayData = Shared<GameplayData>();
    Ref<GameplayUIManager> gameplayUIManager;
    ControlMode currentControlMode = ControlMode::tap;
    ControlMode tempControlMode = ControlMode::tap;
    Ref<Dropdown> SteerDropDown;
    Ref<SceneObject> buttonControls;
    /// The tilt hint.
    Ref<SceneObject> tiltButtonGameobject;
    Ref<SceneObject> TrackPad;
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    OnBikeCrashed& OnBikeCrashedEvent = Shared<OnBikeCrashed>();
    Ref<BikeControl> bikeScript;

    GameplayData& GamePlayData() const { return gameplayData; }

    void BikeAccelForward(float amount);
    void BikeAccelBack(float amount);
    void BikeSteer(float amount);
    void BikeHandBrake(bool held);
    void BikeShift(bool held);

    /// `steerType` is a ControlMode.
    void UpdateSteer_DropDown(int steerType);
    /// From `SteerDropDown`: 1 swipe, 2 tap, 3 tilt.
    void UpdateSteer_DropDown();
    void ChooseControlCatagory();
    void DisableControlImage();
    void DisableTiltImage();

private:
    void OnEnable() override;

    BikeInputBase& Record() const;
    void ResetControls();
    void ShowTiltHint();
};

}  // namespace kd
