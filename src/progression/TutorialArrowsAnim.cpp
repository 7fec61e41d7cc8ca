/*
 * Loops a two-arrow fill for as long as the component is enabled.
 */
#include "progression/TutorialArrowsAnim.h"

#include "platform/ui/UiTween.h"

namespace kd {

void TutorialArrowsAnim::StartArrowFillAnim() {
    // Without this, a second start would leave two loops driving the same arrows.
    StopAllRoutines();
    Run(FillArrows());
}

void TutorialArrowsAnim::OnDisable() {
    StopAllRoutines();
    // A fill already under way is ended along with the loop that waits for it.
    tween::KillAll(*this);
}

Routine TutorialArrowsAnim::FillArrows() {
    while (true) {
        const Tween first = tween::Fill(*this, *arrow1, 1, arrowFillTime);
        while (first.IsActive()) co_await NextFrame();
        const Tween second = tween::Fill(*this, *arrow2, 1, arrowFillTime);
        while (second.IsActive()) co_await NextFrame();
        arrow1->fillAmount = arrow2->fillAmount = 0;
        co_await Seconds(loopDelay);
    }
}

}  // namespace kd
