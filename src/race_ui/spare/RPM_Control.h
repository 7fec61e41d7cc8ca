#pragma once

#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
class Image;
class Text;

/// The older gauge: a rev bar, a speed and a gear.
class RPM_Control : public Component {
public:
    Ref<Image> RpmImage;
    Ref<BikeControl> BikeController;
    Ref<Text> speedText, gearText;

    float CurrentSpeedToGearRatio() const { return speed_ratio; }

private:
    void OnFrame() override;

    // As last shown; the bar is a frame behind the texts.
    int gear = 0;
    float speed = 0;
    float speed_ratio = 0;
};

}  // namespace kd
