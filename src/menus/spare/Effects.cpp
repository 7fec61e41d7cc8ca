/*
 * Plays a shine that slides over a button, and an animation trigger together with a sound.
 */
#include "menus/spare/Effects.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/UiTween.h"

namespace kd {

void ButtonShineEffect::PlayShineEffect() {
    // Used before the sweep, so that a repeated call starts from the same place, and again after
    // it. A shine 40 wide waits at x = -40.
    const auto park = [this] { shineImage->anchoredPosition.x = -shineImage->Size().x; };
    park();
    tween::AnchoredMoveX(*this, *shineImage, targetObject->Size().x, 2).SetEase(Ease::OutQuart).OnComplete(park);
}

void AnimatedObject::ActivateObjectBehaviour() {
    if (_objectAnimator) _objectAnimator->SetTrigger("ActivateObject");
    if (_audio) _audio->Play();
}

}  // namespace kd
