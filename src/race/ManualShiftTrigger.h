#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// A boost pad: any bike that rides into its volume gets a free boost.
class ManualShiftTrigger : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kd
