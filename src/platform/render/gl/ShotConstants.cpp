#include "platform/render/gl/ShotConstants.h"

#include "platform/render/gl/SunShadows.h"

namespace kd {

namespace {

constexpr float CloudDrift = 0.0015f;  // widths of the cloud texture a second

/// Into 0..1, and lifted towards the sun by `lift` metres.
Mat4 WorldToTexture(const ShadowMap& map, float lift) {
    if (!map.inUse) return Mat4(1);
    return PoseMatrix({0.5f, 0.5f, 0.5f - lift / (2 * map.heightRange)}, NoRotation, Vec3(0.5f)) * map.worldToClip;
}

}  // namespace

/// Exposure, tint, saturation and contrast are all linear, so one matrix does them at the end of every shader, and
/// blending what it has graded gives what grading the blend would. A frame with a pass over the screen grades there.
Mat4 Grading(const PostProfile& profile) {
    const Vec3 luma(0.299f, 0.587f, 0.114f);
    const Mat3 saturate = Mat3(profile.saturation) + glm::outerProduct(Vec3(1 - profile.saturation), luma);
    const Vec3 gain = profile.tint.Rgb() * profile.exposure * profile.contrast;
    Mat4 grading(Mat3(saturate[0] * gain, saturate[1] * gain, saturate[2] * gain));
    grading[3] = Vec4(Vec3(0.5f - profile.contrast / 2), 1);
    return grading;
}

unsigned GradingFeature(const PostProfile& profile) {
    return profile == PostProfile() ? 0u : feature::Graded;
}

ShotConstants::ShotConstants(const Shot& shot, const DrawQueue& queue, float mipBias) {
    const auto& [sky, sun, ambient, fog] = shot.environment;
    worldToClip = queue.Viewpoint().worldToClip;
    // A ray's direction gives the x, y and w of clip space, whatever its length.
    const Mat4 rows = glm::transpose(worldToClip);
    if (!shot.lens.orthographic) clipToRay = glm::inverse(glm::transpose(Mat3(rows[0], rows[1], rows[3])));
    grading = Grading(shot.profile);
    eye = {shot.eye.position, mipBias};

    toSun = {-Normalized(sun.direction), sky.sunSize * DegToRad / 2};
    sunLight = {sun.color.Rgb() * sun.intensity, sky.studioLights};
    ambientSky = ambient.sky.Rgba();
    ambientEquator = ambient.equator.Rgba();
    ambientGround = ambient.ground.Rgba();
    zenith = {sky.zenith.Rgb(), Repeat(float(Time::Now()) * CloudDrift, 1)};
    horizon = sky.horizon.Rgba();
    cloud = {sky.cloudColor.Rgb(), sky.cloudCover};

    const float fogLength = std::max(fog.end - fog.start, 1.0f);
    fogColor = {fog.color.Rgb(), Clamp01(fog.density)};
    fogRamp = {1 / fogLength, -fog.start / fogLength, 1 / SunShadows::SceneryReach,
               shot.environment.sun.shadowStrength};
    vignette = {1.0f / Vec2(shot.surface.size), shot.profile.vignette, 0};

    if (shot.shadows) {
        const ShadowMap& moving = shot.shadows->Moving();
        const ShadowMap& scenery = shot.shadows->Scenery();
        worldToMovingShadow = WorldToTexture(moving, 0.015f);
        worldToSceneryShadow = WorldToTexture(scenery, 0.12f);
        shadowTexels = {moving.texelSize, moving.texelSize * worldToMovingShadow[0][0], scenery.texelSize,
                        scenery.texelSize * worldToSceneryShadow[0][0]};
    }
    for (std::size_t i = 0; i < std::min(MaxLamps, queue.Lamps().size()); ++i) {
        const Lamp& lamp = queue.Lamps()[i];
        lampPlaces[i] = {lamp.position, 1 / (lamp.range * lamp.range)};
        lampLights[i] = {lamp.light, 0};
    }
}

}  // namespace kd
