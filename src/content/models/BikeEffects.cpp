/*
 * Sets up a bike's particle effects and its ground shadow on objects that the caller supplies.
 * AddWaiting does the part common to the four particle effects, and each then sets its own look on
 * the system it gets back. They do not start by themselves: the caller has to play them. The soft
 * round pictures are computed from formulas, painted lazily and cached by name, so a different
 * formula needs a different name.
 */
#include "content/models/BikeEffects.h"

#include "content/art/Noise.h"
#include "content/art/Painter.h"
#include "content/models/MeshBuilder.h"
#include "content/models/ModelDetail.h"

namespace kd::effects {
namespace {

constexpr int SpotSize = 64;

/// White, with an alpha given by the place in -1..1.
TexturePtr Spot(const std::string& name, float (*alpha)(Vec2)) {
    return CachedModel(name, [alpha] {
        // Painting may run after this call has returned, so alpha is captured by value.
        const auto paint = [alpha] {
            Painter painter(SpotSize, SpotSize);
            painter.Apply([alpha](Vec2 place, Color) {
                // Maps pixels to -1..1: 0 gives -1, 32 gives 0 and 48 gives 0.5.
                return colors::White.WithAlpha(alpha(place * (2.0f / SpotSize) - 1.0f));
            });
            return painter.Take();
        };
        return Texture::Lazy(paint, {.repeat = false});
    });
}

TexturePtr Puff() {
    return Spot("puff", [](Vec2 place) {
        // Falls to zero at 0.95 from the centre, short of the picture's edge, so the square's
        // outline does not show.
        return (1 - glm::smoothstep(0.1f, 0.95f, glm::length(place))) *
               (0.35f + noise::Fractal(place * 2.5f + 7.0f, 3));
    });
}

ParticleSystem& AddWaiting(SceneObject& object, float rate, float lifetime, float speed, float size) {
    auto& particles = object.Add<ParticleSystem>();
    particles.playOnEnable = false;
    particles.emissionRate = rate;
    particles.lifetime = lifetime;
    particles.startSpeed = speed;
    particles.startSize = size;
    // Rate times lifetime is the number alive at a steady rate, and half as much again is room to
    // spare. Dust has 16.5 alive and gets 24 + 2 = 26. This is not worked out again if a caller
    // raises the rate or the lifetime later.
    particles.maxParticles = int(rate * lifetime * 1.5f) + 2;
    particles.drawDistance = 60;
    return particles;
}

}  // namespace

ParticleSystem& AddDust(SceneObject& object) {
    auto& dust = AddWaiting(object, 30, 0.55f, 2.5f, 0.3f);
    dust.texture = Puff();
    dust.coneAngle = 25;
    // Dragged along by the bike, or at speed it would be behind the camera before it was seen.
    dust.inheritVelocity = 0.88f;
    dust.drag = 0.5f;
    dust.growth = 3.6f;
    dust.spin = 90;
    return dust;
}

ParticleSystem& AddIdleSmoke(SceneObject& object) {
    auto& smoke = AddWaiting(object, 9, 1.1f, 0.9f, 0.09f);
    smoke.texture = Puff();
    smoke.startColor = Color::Hex(0xd5dae2, 0.3f);
    smoke.acceleration = {0, 0.5f, 0};
    smoke.drag = 1.5f;
    smoke.growth = 5;
    smoke.spin = 60;
    smoke.drawDistance = 25;
    return smoke;
}

ParticleSystem& AddBoostFlame(SceneObject& object) {
    auto& flame = AddWaiting(object, 190, 0.15f, 6.5f, 0.3f);
    flame.blend = Blend::Additive;
    // Particles stay in the object's space, so the flame keeps up with the bike. At a speed of 6.5
    // for 0.15 seconds it reaches about 1 unit.
    flame.worldSpace = false;
    flame.coneAngle = 7;
    flame.startColor = Color::Hex(0xffffff, 0.4f);
    flame.palette = {Color::Hex(0xff7a1a), Color::Hex(0xff5010), Color::Hex(0xff9020), Color::Hex(0x1838c0)};
    flame.endTint = Color::Hex(0xff8040, 0.2f);
    flame.growth = 0.45f;
    flame.fadeIn = 0.02f;
    return flame;
}

ParticleSystem& AddKneeSparks(SceneObject& object) {
    auto& sparks = AddWaiting(object, 150, 0.35f, 7, 0.03f);
    sparks.blend = Blend::Additive;
    sparks.worldSpace = false;
    sparks.coneAngle = 16;
    sparks.variation = 0.5f;
    sparks.startColor = Color::Hex(0xffe08a);
    sparks.endTint = Color::Hex(0xff5a10, 0.2f);
    sparks.stretch = 0.035f;
    sparks.fadeIn = 0.02f;
    return sparks;
}

MeshRenderer& AddBlobShadow(SceneObject& object) {
    const MeshPtr quad = CachedModel("blob", [] {
        MeshBuilder mesh;
        mesh.Quad({-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {-0.5f, 0, -0.5f});
        return Mesh::FromData(mesh.Take());
    });
    // The patch is darkest, at alpha 0.6, up to 0.25 from the centre. At 0.625 it is down to 0.3,
    // and at 1 it is gone.
    const MaterialPtr shade = CachedModel("blob", [] {
        return MakeMaterial(
            {.color = colors::Black.WithAlpha(0.6f),
             .texture = Spot("blob", [](Vec2 place) { return 1 - glm::smoothstep(0.25f, 1.0f, glm::length(place)); }),
             .shading = Shading::Unlit,
             .blend = Blend::Alpha,
             .decalLayer = 3});
    });
    auto& renderer = object.Add<MeshRenderer>(quad, shade);
    renderer.castShadows = false;
    renderer.drawDistance = 120;
    return renderer;
}

}  // namespace kd::effects
