/*
 * Scales a quad under the bike by what the rider does, on the low device tier alone. OnStart keeps
 * the quad's own pose as the default; on each frame ChooseTargets derives a target from it, and
 * the quad eases part of the way there.
 */
#include "bike/BikeShadowController.h"

#include <utility>

#include "bike/BikeControl.h"
#include "foundation/data/Data.h"
#include "race/GameManager.h"

namespace kd {
namespace {

bool IsLowTier() {
    return Data::gameSaveData.currentDeviceTier == DeviceTier::Low;
}

}  // namespace

void BikeShadowController::OnCreate() {
    GameManager::OnGraphicsToggled.Subscribe(*this, &BikeShadowController::HandleFakeShadowOnGraphicUpdate);
    bike_ = Object().FindInParents<BikeControl>();
}

void BikeShadowController::OnStart() {
    targetPosition_ = defaultPosition_ = shadowQuad->LocalPosition();
    targetScale_ = defaultScale_ = shadowQuad->LocalScale();
    // The shadow must show without waiting for a graphics event.
    if (IsLowTier()) shadowGameObeject->SetActive(true);
}

void BikeShadowController::HandleFakeShadowOnGraphicUpdate(DeviceTier tier) {
    shadowGameObeject->SetActive(tier == DeviceTier::Low);
}

void BikeShadowController::OnFrame() {
    if (!IsLowTier()) return;
    ChooseTargets();
    shadowQuad->SetLocalPosition(
        Lerp(shadowQuad->LocalPosition(), targetPosition_, Time::Delta() * horizontalMoveSpeed));
    // At 60 frames a second and the default returnSpeed of 2, a frame closes about 3% of the gap.
    shadowQuad->SetLocalScale(Lerp(shadowQuad->LocalScale(), targetScale_, Time::Delta() * returnSpeed));
}

void BikeShadowController::ChooseTargets() {
    const bool onThrottle = bike_->BikeInput->IsAccelerating();
    if (onThrottle && bike_->IsSteering()) {
        targetScale_ = defaultScale_ * maxShadowScale;
    } else {
        targetPosition_ = defaultPosition_;
        targetScale_ = defaultScale_;
    }

    const bool inWheelie = onThrottle && bike_->isInWheelie;
    // Comes after the turn's choice and so overrides it: steering in a wheelie gives 0.8 of the
    // default scale, not 1.2.
    if (inWheelie) targetScale_ = defaultScale_ * minShadowScale;
    // Once for each wheelie: a line a frame for every bike would flood the log.
    if (!std::exchange(wasInWheelie_, inWheelie) && inWheelie) Log::Info("is in wheelie");
}

}  // namespace kd
