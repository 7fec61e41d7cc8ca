/*
 * Maps the device's memory to a tier, then writes that tier's preset into the shared settings,
 * graphics, clock and device. The tier has to be settled before the preset is applied.
 */
#include "presentation/quality/QualityControl.h"

#include "platform/device/Device.h"
#include "platform/render/GraphicsQuality.h"

namespace kd {

// Both limits are inclusive: with 3072 and 4096, a device of 3072 MB is Low, 4096 is Mid and 4097
// is High. lowMb should not exceed midMb, or Mid is never returned.
DeviceTier TierForMemory(int memoryMb, int lowMb, int midMb) {
    if (memoryMb < 0) return DeviceTier::High;
    if (memoryMb <= lowMb) return DeviceTier::Low;
    return memoryMb <= midMb ? DeviceTier::Mid : DeviceTier::High;
}

DeviceCatagory ApplyQualityPreset(DeviceTier tier) {
    QualitySetting& setting = Shared<GameplayData>().qualitySetting;
    const DeviceCatagory preset = setting.GetDeviceTierSettingsData(tier);
    setting.CurrentQuality = preset.CurrentQuality;
    setting.CurrentQualityNumber = preset.QualityNumber;

    GraphicsQuality& graphics = Shared<GraphicsQuality>();
    graphics.level = preset.QualityNumber;
    graphics.maxParticleStep = preset.ParticleTimeStep;
    Time::SetPhysicsStep(preset.TimeStep);
    Time::SetMaxFrame(preset.AllowedTimeStep);
    Shared<Device>().targetFrameRate = preset.DeviceTargetFrameRate;
    return preset;
}

void QualityControl::InitializeDeviceTier() {
    const int memory = Shared<Device>().memoryMb;
    CurrentDeviceTier = TierForMemory(memory, LowRam, MidRam);
    // The shared copy lets code without this component read the tier.
    gameplayData.CurrentDeviceTier = CurrentDeviceTier;
    Log::Info("memorySize: {}   CurrentDeviceTier: {}", memory, CurrentDeviceTier);
    SetDeviceQualitySettings();
}

void QualityControl::SetDeviceQualitySettings() {
    const DeviceCatagory preset = ApplyQualityPreset(CurrentDeviceTier);
    // Set after the preset and for every tier, Low included.
    Shared<GraphicsQuality>().anisotropicFiltering = true;
    Log::Info("QualityPreset: FrameRate: [{}] Quality:[{}] DeviceTier:[{}] QualityNum:[{}]",
              Shared<Device>().targetFrameRate, preset.CurrentQuality, preset.DeviceTier, preset.QualityNumber);
}

}  // namespace kd
