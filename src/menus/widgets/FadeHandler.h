#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// Fades the image of its object in and out between the shots of the race's intro.
class FadeHandler : public Component {
public:
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();

    /// Fading out reveals the scene. `isTurnOff` deactivates the object afterwards.
    void FadeScreen(bool isFadeOut, bool isTurnOff);

private:
    void OnEnable() override;
    Routine Fade(float target, bool isTurnOff);

    Task fading_;
};

}  // namespace kd
