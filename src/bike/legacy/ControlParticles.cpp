/*
 * Feeds the bike's speed and the ground under its rear wheel into the particle systems. The index
 * of the matched ground is kept for MotorController, which passes it on in ReadMotor.
 */
#include "bike/legacy/ControlParticles.h"

#include "bike/legacy/MotorController.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Scene.h"

namespace kd {
namespace {

constexpr float StreaksFrom = 15;  // m/s
constexpr float StreakSpeed = 0.3f;

}  // namespace

void ControlParticles::OnStart() {
    bike_ = Object().Get<MotorController>();
    dirt->Object().SetActive(bike_->ShowsEffects());
    if (bike_->IsPlayer()) Invoke(&ControlParticles::FindSpeedParticles, 1);
}

void ControlParticles::FindSpeedParticles() {
    if (const SceneObject* streaks = Scenes::FindObject("SpeedParticle")) {
        speedParticles_ = streaks->Find<ParticleSystem>();
    }
}

void ControlParticles::OnFrame() {
    const float speed = bike_->Velocity();
    // At 20 m/s the streaks start at 6, and at 15 or below at 0. The system stays null for other
    // riders and until the delayed search has found it.
    if (speedParticles_) speedParticles_->startSpeed = speed > StreaksFrom ? StreakSpeed * speed : 0;

    const auto& ground = bike_->rearWheelCollider->GroundHit();
    dirt->emissionPerMetre = ground ? emitionConstant * speed : 0;
    if (!ground || !ground->collider) return;
    const auto kind =
        std::ranges::find(dirtParticlesInfo, ground->collider->Object().tag, &DirtParticleInfo::groundTags);
    // Unlisted ground, like no ground, leaves the last colour and index in place.
    if (kind == dirtParticlesInfo.end()) return;
    dirt->startColor = kind->groundColors;
    groundIndex_ = kind->MaterialNumber;
}

}  // namespace kd
