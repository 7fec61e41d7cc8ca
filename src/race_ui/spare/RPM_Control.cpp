/*
 * Drives the gauge each frame from the bike, doing nothing until a bike is set.
 */
#include "race_ui/spare/RPM_Control.h"

#include "bike/BikeControl.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race_ui/BikeStatsUI.h"

namespace kd {

void RPM_Control::OnFrame() {
    if (!BikeController) return;
    const BikeControl& bike = *BikeController;
    // While shifting is allowed the bar shows speed within the current gear, and zero in gear 0;
    // otherwise it shows revs.
    if (bike.AllowShift) {
        speed_ratio = gear > 0 ? GaugeRatio(speed, bike.GetCurrentGearMaxSpeed()) : 0;
    } else {
        speed_ratio = GaugeRatio(bike.revRPM, bike.maxRevSpeed);
    }
    RpmImage->fillAmount = speed_ratio * BikeStatsUI::FullRpmFill;

    // Stores the new value and compares the old one, so the text is rebuilt only on a change.
    if (std::exchange(speed, bike.speed) != bike.speed) speedText->text = FormatGrouped(speed);
    if (std::exchange(gear, bike.currentGear) != bike.currentGear) gearText->text = std::to_string(bike.currentGear);
}

}  // namespace kd
