#include "menus/widgets/FadeHandler.h"

#include "platform/ui/Image.h"
#include "presentation/camera/CinematicCameraSystem.h"

namespace kd {

void FadeHandler::OnEnable() {
    Listen(CinematicCameraSystem::FadeScreenTrigger, &FadeHandler::FadeScreen);
    Listen(OnCutSceneEndedEvent.GameEvent, [this] { Object().SetActive(false); });
}

void FadeHandler::FadeScreen(bool isFadeOut, bool isTurnOff) {
    fading_.Stop();
    fading_ = Run(Fade(isFadeOut ? 0 : 1, isTurnOff));
}

Routine FadeHandler::Fade(float target, bool isTurnOff) {
    constexpr float Rate = 1.4f;  // a second
    // Each starts from its own beginning, whatever the last one reached: the intro cuts to its next view at the start
    // of a reveal, which is so made behind a covered screen.
    float& alpha = Object().Get<Image>().color.a;
    for (alpha = 1 - target; alpha != target; alpha = MoveTowards(alpha, target, Rate * Time::Delta())) {
        co_await NextFrame();
    }
    if (isTurnOff) Object().SetActive(false);
}

}  // namespace kd
