#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

/// A bike's button in a list, which announces its index.
class BikeSelectionButton : public Component {
public:
    int BikeIndex = 0;
    OnBikeSelected& OnBikeSelectedEvent = Shared<OnBikeSelected>();

    void ButtonClick() { OnBikeSelectedEvent.InvokeEvent(BikeIndex); }

private:
    void OnEnable() override {
        Listen(OnBikeSelectedEvent.GameEvent, [this](int index) {
            if (index == BikeIndex) Log::Info("Selected Button:{}", index);
        });
    }
};

}  // namespace kd
