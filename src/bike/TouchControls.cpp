#include "bike/TouchControls.h"

#include "bike/BikeControl.h"
#include "bike/InputController.h"
#include "platform/ui/Image.h"

namespace kd {

void MultiTouchControlButton::Click() {
    constexpr float QuietSeconds = 0.1f;
    if (!multiTouchable && !touchable) return;
    touchable = false;
    timer_.Stop();
    timer_ = Invoke([] { touchable = true; }, QuietSeconds);
    Button::Click();
}

void MultiTouchControlButton::OnDestroy() {
    if (timer_.IsRunning()) touchable = true;
}

void RidingButtons::OnEnable() {
    for (const auto& group : {throttles, brakes, {left, right, boost}}) {
        for (const auto& button : group) {
            Listen(button->pressed, &RidingButtons::Apply);
            Listen(button->released, &RidingButtons::Apply);
        }
    }
}

void RidingButtons::OnFrame() {
    const BikeControl* bike = input->bikeScript.Get();
    if (!bike) return;
    boostMeter->fillAmount = bike->powerShift / 100;
    // A crash clears the controls; what is still held counts again once the rider is back on the bike.
    if (std::exchange(wasCrashed_, bike->crash) && !bike->crash) Apply();
}

void RidingButtons::Apply() {
    // After the finish the bike is the computer's.
    if (!input->bikeScript || input->bikeScript->isAIPlayer) return;
    const auto anyHeld = [](const auto& buttons) { return std::ranges::any_of(buttons, &Control::IsPressed); };
    const bool braking = anyHeld(brakes);
    const bool driving = !braking && (anyHeld(throttles) || boost->IsPressed());
    input->BikeSteer(float(right->IsPressed() - left->IsPressed()));
    input->BikeShift(driving && boost->IsPressed());
    input->BikeAccelBack(braking ? -1 : 0);
    // Any word from the throttle starts the tutorial's countdown, so it keeps quiet until it has been opened.
    if (driving || wasDriving_) input->BikeAccelForward(driving ? 1 : 0);
    wasDriving_ = driving;
}

void SwipeSteering::OnEnable() {
    auto& pad = Object().Get<DragPad>();
    Listen(pad.dragged, [this](const Pointer& pointer) { Steer(amount_ + pointer.delta.x / reach); });
    Listen(pad.released, [this] { Steer(0); });
}

void SwipeSteering::Steer(float amount) {
    amount_ = Clamp(amount, -1, 1);
    Shared<Input>().SetAxis("Horizontal", amount_);
    if (knob) knob->anchoredPosition.x = amount_ * reach;
}

}  // namespace kd
