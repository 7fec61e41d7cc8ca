#pragma once

namespace kd {

enum class ShadowMode { None, Hard, Soft };

/// What a quality level allows.
struct QualityLevel {
    float distanceScale;    // of draw distances and detail levels
    float particleDensity;  // share of the particles that are emitted
    bool movingShadows;
    bool sceneryShadows;
    bool lamps;
    bool blendMipLevels;
    /// A filter over the finished picture, unless multisampling does better.
    bool smoothEdges;
};

/// How much work goes into the picture. Every change shows in the next frame. Reached as Shared<GraphicsQuality>().
struct GraphicsQuality {
    /// The resolution factor at which the scene has one pixel for each of the screen's.
    static constexpr float NativeResolution = 0.8f;

    /// 0 low, 1 medium, 2 high.
    int level = 2;
    /// 0 for none, else multisampling.
    int antiAliasing = 0;
    bool anisotropicFiltering = false;
    /// How many times the textures of the scene are halved: 0 full, 1 half, 2 quarter resolution.
    int textureMipLimit = 0;
    ShadowMode shadows = ShadowMode::Hard;
    /// 0 low, 1 medium, 2 high.
    int shadowResolution = 1;
    float shadowDistance = 30;  // metres
    /// Below NativeResolution the scene is drawn smaller and stretched, above it larger and shrunk.
    /// The overlay is always drawn at the screen's own resolution.
    float resolutionFactor = NativeResolution;
    /// A longer frame emits only this many seconds' worth of particles, so that they do not slow it further.
    float maxParticleStep = 0.05f;

    const QualityLevel& Level() const;
};

}  // namespace kd
