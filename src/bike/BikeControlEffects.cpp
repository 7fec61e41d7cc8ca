/*
 * Turns the riding state into lights, particles and wheel sounds, without changing how the bike
 * rides. Exhaust and flames follow the speed and the boost flags, and the brake lights follow
 * throttle and brake. A wheel gets its own dust emitter and sound source the first time it touches
 * ground with effects allowed. Particle systems are switched through one helper that acts only on
 * a change, so the update methods can be called over and over.
 */
#include "bike/BikeControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/camera/BikeCamera.h"

// Brake lights, smoke, flames, and the rear wheel's dust and sound.

namespace kd {
namespace {

constexpr float BrakeLightIntensity = 4;
constexpr float IdleSmokeSpeed = 3;
// The sideways slip at which a tyre changes to its squeal, and at which that is heard.
constexpr float SquealSlip = 0.5f;
constexpr float SkidSlip = 0.6f;

// A null system is ignored, and one already in the wanted state gets no second Play or Stop.
void SetPlaying(ParticleSystem* particles, bool playing) {
    if (!particles || particles->IsPlaying() == playing) return;
    playing ? particles->Play() : particles->Stop();
}

}  // namespace

void BikeControl::StopParticles() {
    SetPlaying(bikeParticles.smokeParticles.Get(), false);
    SetFlames(false);
}

void BikeControl::PlayShiftParticles() {
    if (AllowParticles) SetFlames(true);
}

void BikeControl::SetFlames(bool burning) {
    SetPlaying(bikeParticles.shiftParticle1.Get(), burning);
    SetPlaying(bikeParticles.shiftParticle2.Get(), burning);
}

void BikeControl::UpdateExhaust() {
    SetPlaying(bikeParticles.smokeParticles.Get(), speed < IdleSmokeSpeed);
    SetFlames(!crash && (IsShifting || BikeInput->manualShift));
}

void BikeControl::UpdateBrakeLights() {
    const bool lit = ((BikeInput->accel < 0 || speed < 1) && !Backward) || BikeInput->brake;
    for (const Ref<Light>& light : bikeLights.brakeLights) {
        // Each call closes a tenth of the gap, whatever the frame time, so a dark light goes 0,
        // 0.4, 0.76 and on towards 4.
        light->intensity = Lerp(light->intensity, lit ? BrakeLightIntensity : 0, 0.1f);
    }
}

void BikeControl::UpdateWheelEffects(int index, const WheelHit& hit, const HitGround* surface) {
    if (!AllowParticles || !bikeParticles.brakeParticlePrefab || !hit.collider) return;
    WheelDust& dust = Particle[index];
    if (!dust.particles) {
        const SceneObject& point = *bikeParticles.particlePoint;
        SceneObject& made =
            Instantiate(bikeParticles.brakeParticlePrefab, point.Position(), point.Rotation(), &Object());
        made.name = "WheelParticle";
        dust = {made.Get<ParticleSystem>(), made.Add<AudioSource>()};
        dust.sound->bus = "bus:/SFX";
        dust.sound->volume = 0;
    }
    AudioSource& sound = *dust.sound;
    const bool braking = BikeInput->brake;
    // Braking counts as a skid whatever the slip, but at a speed of 1 or less nothing does.
    const auto skids = [&](float limit) { return (braking || std::abs(hit.sidewaysSlip) > limit) && speed > 1; };

    bool dusty = false;
    if (surface) {
        if (skids(SquealSlip)) {
            sound.clip = surface->brakeSound;
        } else if (!sound.IsPlaying()) {
            // Waits for silence, so a squeal that is still playing is not swapped for the ground
            // sound.
            sound.clip = surface->groundSound;
        }
        dust.particles->startColor = surface->brakeColor;
        dusty = surface->grounded;
    }

    const auto raise = [&](float volume, bool audible) {
        SetPlaying(dust.particles.Get(), true);
        sound.volume = Clamp01(volume);
        if (audible && !sound.IsPlaying()) sound.Play();
    };
    if (dusty && speed > 5 && !braking) {
        raise(0.5f, true);
    } else if (skids(SkidSlip)) {
        // Speed 30 gives half volume, and 60 or more gives full.
        raise(speed / 60, true);
    } else if (BikeCamera && !BikeCamera->ShouldRotate && speed > 1) {
        // Sets the volume but starts no sound, so only a clip that is already playing is heard.
        raise(speed / 10, false);
    } else {
        StopDust(index);
        // The source is not stopped, only faded; a frame of 0.02 s takes off a fifth of the
        // volume.
        sound.volume = Lerp(sound.volume, 0, Time::Delta() * 10);
    }
}

void BikeControl::StopDust(int index) {
    SetPlaying(Particle[index].particles.Get(), false);
}

}  // namespace kd
