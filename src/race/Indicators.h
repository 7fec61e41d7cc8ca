#pragma once

#include "platform/core/Enum.h"
#include "race/Trigger.h"

namespace kd {

class BikeControl;

KD_ENUM(IndicatorType, Left = 0, Right = 1, AIBrake = 2, BoostZone = 3);

/// A zone that shows the player a turn banner, or slows or frees the computer riders, while they are inside it.
class Indicators : public Trigger {
public:
    IndicatorType indicateType = IndicatorType::Left;
    bool isReduceSpeed = false;
    bool isSharpTurn = false;
    bool isBoostZone = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Admit(BikeControl& rider);
    void Release(BikeControl& rider) const;

    /// What entered last.
    Ref<SceneObject> _otherGameObject;
};

}  // namespace kd
