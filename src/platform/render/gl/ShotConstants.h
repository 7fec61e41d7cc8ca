#pragma once

#include "platform/render/gl/ScenePass.h"

namespace kd {

/// Exposure, tint, saturation and contrast in one matrix, for colours multiplied by their alpha.
Mat4 Grading(const PostProfile& profile);
/// The shader feature that applies a profile's grading: none for a profile that changes nothing.
unsigned GradingFeature(const PostProfile& profile);

/// What the shaders know about a shot: the block `Shot` of common.glsl, which explains each member.
struct ShotConstants {
    static constexpr std::size_t MaxLamps = 4;

    Mat4 worldToClip;
    Mat4 clipToRay;
    Mat4 worldToMovingShadow;
    Mat4 worldToSceneryShadow;
    Mat4 grading;
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 ambientSky;
    Vec4 ambientEquator;
    Vec4 ambientGround;
    Vec4 zenith;
    Vec4 horizon;
    Vec4 cloud;
    Vec4 fogColor;
    Vec4 fogRamp;
    Vec4 shadowTexels;
    Vec4 vignette;
    std::array<Vec4, MaxLamps> lampPlaces;
    std::array<Vec4, MaxLamps> lampLights;

    ShotConstants(const Shot& shot, const DrawQueue& queue, float mipBias);
};

}  // namespace kd
