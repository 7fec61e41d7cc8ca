#pragma once

#include "platform/scene/Component.h"

namespace kd {

class Image;

/// Fills two arrows, one after the other, again and again.
class TutorialArrowsAnim : public Component {
public:
    Ref<Image> arrow1, arrow2;
    float arrowFillTime = 0.2f;
    float loopDelay = 0.1f;

    void StartArrowFillAnim();

private:
    void OnEnable() override { StartArrowFillAnim(); }
    void OnDisable() override;
    Routine FillArrows();
};

}  // namespace kd
