#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

/// Low up to `lowMb` of memory, Mid up to `midMb`; High above that, and when the device does not tell.
DeviceTier TierForMemory(int memoryMb, int lowMb, int midMb);

/// Makes the tier's preset the current quality, hands it to the engine, and returns it.
DeviceCatagory ApplyQualityPreset(DeviceTier tier);

/// Sorts the device into a tier at start-up, and applies that tier's preset.
class QualityControl : public Component {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    int LowRam = 3072;  // MB
    int MidRam = 4096;
    DeviceTier CurrentDeviceTier = DeviceTier::High;

    void InitializeDeviceTier();
    void SetDeviceQualitySettings();

private:
    void OnStart() override { InitializeDeviceTier(); }
};

}  // namespace kd
