#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Points out the upgrade panel's buttons, one for each tap on the race manager's box.
class BikeUpgradeTutorial : public Component {
public:
    static inline Event<> OnBikeUpdgradeTutorialShow;
    /// Raised with the steps 1 to 4.
    static inline Event<int> OnBikeUpdgradeTutorialStepUpdate;
    static inline Event<> OnBikeUpdgradeTutorialComplete;
};

}  // namespace kd
