#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// The ears: positioned sounds are heard from the listener that was enabled last, or from the main camera without one.
class AudioListener : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kd
