#pragma once

#include "platform/core/Color.h"
#include "platform/core/Fields.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/scene/Component.h"

namespace kd {

/// The backdrop, and what glossy surfaces reflect. At the horizon it fades into the fog.
struct Sky {
    Color zenith = Color::Hex(0x2a6ad0);
    Color horizon = Color::Hex(0x9cc6ee);
    Color cloudColor = colors::White;
    float cloudCover = 0.4f;  // 0 clear, 1 overcast
    float sunSize = 2;        // degrees across; 0 hides the disc and its glow
    /// 0..1: strip lights overhead that show in reflections only, for indoor scenes.
    float studioLights = 0;

    KD_FIELDS(zenith, horizon, cloudColor, cloudCover, sunSize, studioLights)
};

struct Sun {
    Vec3 direction{0.45f, -0.75f, 0.48f};  // in which the light travels
    Color color = Color::Hex(0xfff2dc);
    float intensity = 0.65f;
    /// The lesser of this and the quality setting holds.
    ShadowMode shadows = ShadowMode::Soft;
    float shadowStrength = 1;  // the share of the sunlight that a shadow takes away
};

/// Light from all around, by the way that a surface faces.
struct Ambient {
    Color sky = Color::Hex(0x8492ab);
    Color equator = Color::Hex(0x80858c);
    Color ground = Color::Hex(0x55524a);
};

struct Fog {
    Color color = Color::Hex(0xc4dbee);
    float start = 80;  // metres
    float end = 1400;
    float density = 1;  // how much it hides at its end; 0 for no fog
};

struct Environment {
    Sky sky;
    Sun sun;
    Ambient ambient;
    Fog fog;
};

/// Lights the scene. The one enabled last holds; with none, it is a fine day.
class SceneEnvironment final : public Component {
public:
    Environment environment;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kd
