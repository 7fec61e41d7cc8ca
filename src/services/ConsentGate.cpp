/*
 * Waits for GDPRHandler's task to end and then switches the ad services on, letting the game move
 * on earlier if consent fails or stalls.
 */
#include "services/ConsentGate.h"

#include "foundation/Channels.h"
#include "services/GDPRHandler.h"

namespace kd {
namespace {

constexpr float Patience = 10;  // seconds

}  // namespace

Routine ConsentGate::AwaitConsent() {
    GDPRHandler& handler = Shared<GDPRHandler>();
    handler.failed.Subscribe(*this, &ConsentGate::GoOnWithoutAds);
    const Task asking = handler.InitializeGDPR();
    const double deadline = Time::RealNow() + Patience;
    while (asking.IsRunning()) {
        // The deadline counts only while there is no form, so a player reading one isn't rushed.
        // Past it this runs every frame, and wentOn_ keeps the event to a single raise.
        if (!handler.HasForm() && Time::RealNow() > deadline) GoOnWithoutAds();
        co_await NextFrame();
    }
    adServices->SetActive(true);
}

void ConsentGate::GoOnWithoutAds() {
    if (!std::exchange(wentOn_, true)) Shared<OnPluginsLoaded>().InvokeEvent();
}

}  // namespace kd
