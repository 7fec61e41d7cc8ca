#pragma once

#include "promo/PromoSlot.h"

namespace kd {

/// A slot as it is placed on a screen. It turns into a video or an image slot once a promo fits, or else hides.
class CrossPromitionGeneric : public PromoSlot {
public:
    UTM_Generic_Type type = UTM_Generic_Type::ICON;
    float wait = 2;  // real seconds between checks

private:
    void OnEnable() override;
    void OnDisable() override { CheckUTMAvailabilityIenumTemp.Stop(); }
    std::string TypeName() const override { return NameOf(type); }

    bool CheckUTMAvailability();
    Routine KeepChecking();

    Task CheckUTMAvailabilityIenumTemp;
};

}  // namespace kd
