/*
 * Moves a single decal to a wheel's point of contact in each physics step, as long as the bike
 * does more than 1 km/h.
 */
#include "bike/legacy/TyreSkidMarks.h"

#include "bike/legacy/MotorController.h"

namespace kd {
namespace {

constexpr float RearWidth = 1;
constexpr float FrontWidth = 0.6f;
constexpr float NearlyFull = 0.95f;
constexpr float AboveGround = 0.02f;

}  // namespace

void TyreSkidMarks::OnPhysicsStep() {
    const MotorController& bike = *linkToBike;
    if (bike.BikeSpeed <= 1) return;
    Follow(*bike.rearWheelCollider, RearWidth);
    // The front wheel comes second because both share the decal and the later call wins. With a
    // FrontBrakePower of 100 it takes a torque of 95.
    if (bike.frontWheelCollider->brakeTorque >= NearlyFull * bike.FrontBrakePower) {
        Follow(*bike.frontWheelCollider, FrontWidth);
    }
}

void TyreSkidMarks::Follow(const WheelCollider& wheel, float width) {
    const auto& ground = wheel.GroundHit();
    if (!ground) return;
    wheelpoint = ground->point;
    skidMarkDecal->SetPose(wheelpoint + WorldUp * AboveGround, Euler(0, linkToBike->Object().EulerAngles().y, 0));
    skidMarkDecal->SetLocalScale({width, 1, 1});
}

}  // namespace kd
