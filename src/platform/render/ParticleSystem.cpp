/*
 * Emits particles and stores only their state at birth; Submit works out from their age where they
 * are now. OnLateFrame turns time and travel into a number of births, and Spawn writes each into a
 * list that is reused from its oldest entry once full. Dead particles stay in that list until they
 * are overwritten or cleared, so whoever reads it must compare age with lifetime.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/DrawQueue.h"
#include "platform/render/GraphicsQuality.h"

namespace kd {

namespace {

/// An object that seems faster than this, in metres a second, was put somewhere else and did not travel.
constexpr float JumpSpeed = 250;
/// Specks fade out within this many of their own sizes of the eye, where they would fill the screen.
constexpr float NearFadeSizes = 3;

struct Motion {
    Vec3 offset;
    Vec3 velocity;
};

/// Solves dv/dt = acceleration - drag * v.
Motion Travel(Vec3 velocity, Vec3 acceleration, float drag, float age) {
    // The general solution divides by drag, so zero needs its own: speed 4 against an acceleration
    // of -10 is at rest after 0.4 s, 0.8 m on.
    if (drag <= 0) return {(velocity + acceleration * (age / 2)) * age, velocity + acceleration * age};
    // With drag, the velocity nears this value, and what differs from it at birth dies away
    // exponentially. An acceleration of -10 with a drag of 2 settles at -5.
    const Vec3 terminal = acceleration / drag;
    const float left = std::exp(-drag * age);
    return {terminal * age + (velocity - terminal) * ((1 - left) / drag), terminal + (velocity - terminal) * left};
}

}  // namespace

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Clear();
    // Systems made from one template stand in different places, and so do not puff in step.
    random_ = Random(std::hash<float>()(glm::dot(Object().Position(), Vec3(1, 7, 13))));
    // Play returns early while this is set, so a system that was disabled while playing would
    // otherwise come back without its burst.
    playing_ = false;
    if (playOnEnable) Play();
}

void ParticleSystem::Play() {
    if (playing_) return;
    playing_ = true;
    // Starting afresh from here keeps a move made while stopped from counting as travel, and the
    // burst from inheriting an old velocity.
    lastPosition_ = Object().Position();
    velocity_ = Vec3(0);
    Emit(burst);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn(Object().Position(), 0);
}

int ParticleSystem::ParticleCount() const {
    // The list also holds the dead, so its size would be too high.
    const double now = Time::Now();
    return int(std::ranges::count_if(particles_, [&](const Particle& p) { return now - p.born < p.lifetime; }));
}

void ParticleSystem::OnLateFrame() {
    if (!playing_) return;
    const float dt = Time::Delta();
    if (dt <= 0) return;

    const Vec3 position = Object().Position();
    velocity_ = (position - std::exchange(lastPosition_, position)) / dt;
    // A move of 10 m in 0.02 s would be 500 m/s: it counts as standing still, and leaves no trail
    // across the gap.
    if (glm::length(velocity_) > JumpSpeed) velocity_ = Vec3(0);

    const GraphicsQuality& quality = Shared<GraphicsQuality>();
    const float rate = (emissionRate + emissionPerMetre * glm::length(velocity_)) * quality.Level().particleDensity;
    // The fraction is carried over: 20 a second at 0.02 s owes 0.4 a frame, so the third frame
    // emits one and keeps 0.2.
    owed_ += rate * std::min(dt, quality.maxParticleStep);
    const int count = int(owed_);
    owed_ -= float(count);
    // Spread over the frame's travel, so that a fast emitter leaves a plume and not a row of puffs.
    for (int i = std::min(count, maxParticles) - 1; i >= 0; --i) {
        const float age = dt * float(i) / float(count);
        Spawn(position - velocity_ * age, age);
    }
}

void ParticleSystem::Spawn(Vec3 position, float age) {
    if (maxParticles <= 0) return;
    const auto varied = [&](float value) { return value * (1 + random_.Range(-variation, variation)); };
    const auto signedUnit = [&] { return random_.Range(-1.0f, 1.0f); };

    const float around = random_.Range(0.0f, 2 * Pi);
    // The root spreads directions evenly over the cone instead of crowding its axis: with 10
    // degrees, a draw of 0.25 gives 5.
    const float tilt = coneAngle * DegToRad * std::sqrt(random_.Value());
    const Vec3 outward(std::cos(around), std::sin(around), 0);
    Particle particle{.origin = outward * ringRadius + boxSize * Vec3{signedUnit(), signedUnit(), signedUnit()} / 2.0f,
                      .velocity = (outward * std::sin(tilt) + WorldForward * std::cos(tilt)) * varied(startSpeed),
                      .color = palette.empty() ? startColor : startColor * random_.Pick(palette),
                      .born = Time::Now() - age,
                      .lifetime = varied(lifetime),
                      .size = varied(startSize),
                      .turn = signedUnit()};
    // Otherwise the particle stays in the object's own space, `position` goes unused, and Submit
    // applies the object's pose at each drawing.
    if (worldSpace) {
        const Quat rotation = Object().Rotation();
        particle.origin = position + rotation * particle.origin;
        particle.velocity = rotation * particle.velocity + velocity_ * inheritVelocity;
    }

    if (int(particles_.size()) < maxParticles) {
        particles_.push_back(particle);
        oldest_ = 0;
    } else {
        // A full list gives up its oldest entry, even one that is still alive.
        particles_[oldest_] = particle;
        oldest_ = (oldest_ + 1) % particles_.size();
    }
}

void ParticleSystem::Submit(DrawQueue& queue) {
    if (!queue.IsColorPass() || particles_.empty()) return;
    const Pose self{Object().Position(), Object().Rotation()};
    if (queue.DetailDistance(self.position) > drawDistance) return;

    const Pose& eye = queue.Viewpoint().eye;
    const Vec3 right = eye.rotation * WorldRight;
    const Vec3 up = eye.rotation * WorldUp;
    const double now = Time::Now();
    queue.BeginQuads({.texture = texture ? texture : SoftDot(), .blend = blend}, self.position);
    for (const Particle& particle : particles_) {
        const auto age = float(now - particle.born);
        if (age >= particle.lifetime) continue;

        auto [position, velocity] = Travel(particle.velocity, acceleration, drag, age);
        position += particle.origin;
        if (!worldSpace) {
            position = self.position + self.rotation * position;
            // The velocity is turned as well, since streaks are laid along it.
            velocity = self.rotation * velocity;
        }
        const float life = age / particle.lifetime;
        const float size = particle.size * Lerp(1, growth, life);
        Color color = particle.color * Lerp(colors::White, endTint, life);
        if (life < fadeIn) color.a *= life / fadeIn;
        // A speck of 0.3 m is gone at 0.3 m from the eye, half faded at 0.6 and whole at 0.9.
        color.a *= InverseLerp(size, NearFadeSizes * size, glm::distance(position, eye.position));
        if (color.a <= 0) continue;

        if (stretch > 0) {
            queue.AddStreak(position - velocity * stretch, position, size, color);
        } else {
            // One random number sets both the first angle and the spin: -0.5 with a spin of 90
            // starts at -90 degrees and turns by -45 a second.
            const float angle = particle.turn * (Pi + spin * DegToRad * age);
            const Vec2 axis = Vec2(std::cos(angle), std::sin(angle)) * (size / 2);
            queue.AddQuad(position, right * axis.x + up * axis.y, up * axis.x - right * axis.y, color);
        }
    }
}

}  // namespace kd
