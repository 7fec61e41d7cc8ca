#include "services/ConsentGate.h"

#include "foundation/Channels.h"
#include "services/GDPRHandler.h"

namespace kd {

Routine ConsentGate::AwaitConsent() {
    GDPRHandler& handler = Shared<GDPRHandler>();
    handler.failed.Subscribe(*this, [] { Shared<OnPluginsLoaded>().InvokeEvent(); });
    const Task asking = handler.InitializeGDPR();
    while (asking.IsRunning()) co_await NextFrame();
    adServices->SetActive(true);
}

}  // namespace kd
