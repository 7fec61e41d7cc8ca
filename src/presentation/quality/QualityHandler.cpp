/*
 * Stores a tier estimate without applying any preset.
 */
#include "presentation/quality/QualityHandler.h"

#include "platform/device/Device.h"
#include "presentation/quality/QualityControl.h"

namespace kd {

void LowEndDevices::InitializeDeviceTier() {
    // These limits are separate from QualityControl's LowRam and MidRam, so changing those leaves
    // this estimate as it was.
    constexpr int LowMb = 3072;
    constexpr int MidMb = 4096;
    currentDeviceTier = TierForMemory(Shared<Device>().memoryMb, LowMb, MidMb);
}

void QualityHandler::OnStart() {
    Device& device = Shared<Device>();
    Log::Info("Got inside Quality handler: {}", device.Now().ToString());
    lowEndDevices.InitializeDeviceTier();
    device.neverSleep = true;
}

}  // namespace kd
