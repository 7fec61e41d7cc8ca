#pragma once

#include "foundation/Singleton.h"
#include "foundation/data/GameEnums.h"

namespace kd {

/// Chipsets that are known to be slow, and a second estimate of the device's tier.
struct LowEndDevices {
    std::vector<std::string> DevicesList;
    std::string current_device_chipset;
    DeviceTier currentDeviceTier = DeviceTier::Low;

    DeviceTier GetDeviceTier() const { return currentDeviceTier; }
    void InitializeDeviceTier();
    void AddDeviceData(std::string chipset) { DevicesList.push_back(std::move(chipset)); }
    bool IsDeviceFiltered() const { return std::ranges::count(DevicesList, current_device_chipset) > 0; }
};

/// Makes the second estimate of the tier at start-up, and keeps the screen awake.
class QualityHandler : public Singleton<QualityHandler> {
public:
    LowEndDevices& lowEndDevices = Shared<LowEndDevices>();

    DeviceTier GetDeviceTier() const { return lowEndDevices.GetDeviceTier(); }

private:
    void OnStart() override;
};

}  // namespace kd
