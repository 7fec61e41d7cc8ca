#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Keeps the ad services switched off until the player's consent is settled.
/// If the consent service fails or does not answer, the game goes on without them.
class ConsentGate : public Component {
public:
    /// An inactive root object.
    Ref<SceneObject> adServices;

private:
    void OnStart() override { Run(AwaitConsent()); }
    Routine AwaitConsent();
    void GoOnWithoutAds();

    bool wentOn_ = false;
};

}  // namespace kd
