#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/core/Fields.h"

namespace kd {

/// The quality preset of one device tier.
struct DeviceCatagory {
    kd::DeviceTier DeviceTier = kd::DeviceTier::Low;
    int RAMSize = 0;  // MB
    Quality CurrentQuality = Quality::Low;
    int QualityNumber = 0;
    int DeviceTargetFrameRate = 0;
    // In seconds: the physics step, the longest frame and the longest particle step.
    float TimeStep = 0;
    float AllowedTimeStep = 0;
    float ParticleTimeStep = 0;

    KD_FIELDS(DeviceTier, RAMSize, CurrentQuality, QualityNumber, DeviceTargetFrameRate, TimeStep, AllowedTimeStep,
              ParticleTimeStep)
};

struct AdvanceGraphics {
    int FpsLimit = 0;
    int shadowDistance = 0;
    float resolution = 0;
    Aliasing antiAliasing = Aliasing::Disabled;
    AnistropicTextures anistropicTextures = AnistropicTextures::Disabled;
    Shadows shadows = Shadows::DisableShadows;
    ShadowRes shadowResolution = ShadowRes::LowResolution;
    Textures textures = Textures::FullResolution;

    KD_FIELDS(FpsLimit, shadowDistance, resolution, antiAliasing, anistropicTextures, shadows, shadowResolution,
              textures)
};

/// The presets, and which of them is in use.
struct QualitySetting {
    Quality CurrentQuality = Quality::Fantastic;
    int CurrentQualityNumber = 0;
    std::vector<DeviceCatagory> deviceCatagory;
    AdvanceGraphics advanceSettings;

    /// The tier's last preset, which becomes the one in use; without one, the last of all, and nothing changes.
    DeviceCatagory GetDeviceTierSettingsData(DeviceTier tier);

    KD_FIELDS(CurrentQuality, CurrentQualityNumber, deviceCatagory, advanceSettings)
};

}  // namespace kd
