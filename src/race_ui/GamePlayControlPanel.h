#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"

namespace kd {

class Slider;

/// Shows and arranges the touch controls for the chosen steering and throttle.
class GamePlayControlPanel : public UIBase {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    OnCameraViewChanged& OnCameraViewChangedEvent = Shared<OnCameraViewChanged>();
    /// For tuning; the game's own scene has neither.
    Ref<Slider> steerFactor;
    Ref<Text> steerFactorText;

    Ref<SceneObject> ButtonControls, RightArrowBtn, LeftArrowBtn, TrackPad;
    Ref<SceneObject> AccelerationControls, AccelerationBtn, RearBrakePrimaryBtn, RearBrakeSecondaryBtn;

    // Where the buttons go in each layout.
    Ref<RectTransform> Manual_Buttons_LeftArrow_Position, Manual_Buttons_RightArrow_Position;
    Ref<RectTransform> Manual_Buttons_Brake_PrimaryPosition;
    Ref<RectTransform> Auto_Buttons_LeftArrow_Position, Auto_Buttons_RightArrow_Position;
    Ref<RectTransform> Auto_Buttons_Brake_Primary_Position, Auto_Buttons_Brake_Secondary_Position;
    Ref<RectTransform> Manual_Tilt_Brake_Position, Auto_Tilt_Brake_Primary_Position, Auto_Tilt_Brake_Secondary_Position;
    Ref<RectTransform> Manual_Drag_Brake_Position, Auto_Drag_Brake_Position;

    void HandleGameStateChanged(GameState state) override;
    void HandleControlPositions(AccelerationTypes throttle, ControlMode mode);
    /// Both thumbs get a brake when neither is needed for the throttle or for a swipe.
    bool CheckSecondaryBrakeButtonState() const;
    /// Moves `source` to where `target` is.
    static void UpdateRectTrasformProperties(RectTransform& source, const RectTransform& target);

    void ChangeCameraView() { OnCameraViewChangedEvent.InvokeEvent(); }
    void SteerFactorTestValue();

private:
    void ShowControlSets(GameState state);
};

}  // namespace kd
