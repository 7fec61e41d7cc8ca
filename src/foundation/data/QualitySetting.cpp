/*
 * Selects a tier's preset, searching backwards so that the last match wins.
 */
#include "foundation/data/QualitySetting.h"

namespace kd {

DeviceCatagory QualitySetting::GetDeviceTierSettingsData(DeviceTier tier) {
    for (int i = int(deviceCatagory.size()) - 1; i >= 0; --i) {
        if (deviceCatagory[i].DeviceTier != tier) continue;
        CurrentQuality = Quality(i);
        CurrentQualityNumber = i;
        return deviceCatagory[i];
    }
    // With no presets at all, `at` throws here.
    return deviceCatagory.at(deviceCatagory.size() - 1);
}

}  // namespace kd
