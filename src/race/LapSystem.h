#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// One bike's lap counters.
class LapSystem : public Component {
public:
    int TotalLaps = 0;
    int CurrentLaps = 1;
    /// The race clock at the last change of lap.
    float LapCompleteTime = 0;
};

}  // namespace kd
