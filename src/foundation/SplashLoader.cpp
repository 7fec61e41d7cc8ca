/*
 * Places the icon off screen, waits, drops it in and loads the Splash scene after a second wait.
 */
#include "foundation/SplashLoader.h"

#include "foundation/SceneLoader.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace kd {

Routine SplashLoader::Show() {
    const Seconds pause{float(AnimationLoadingTime)};
    LoadingIcon->anchoredPosition = Vec2(ScreenOutPosition);
    co_await pause;
    // The drop runs during the next pause; at the default of 1 s both last equally long.
    tween::AnchoredMove(*this, *LoadingIcon, Vec2(0), 1).SetEase(Ease::OutBounce);
    co_await pause;
    SceneLoader::LoadScene(Scene_Type::Splash);
}

}  // namespace kd
