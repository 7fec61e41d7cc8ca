#pragma once

#include "platform/scene/Component.h"

namespace kd {

class Animator;
class AudioSource;
class RectTransform;

/// Sweeps a shine across a button.
class ButtonShineEffect : public Component {
public:
    Ref<RectTransform> shineImage, targetObject;

    void PlayShineEffect();
};

/// Sets off an animation and a sound. Either may be absent.
class AnimatedObject : public Component {
public:
    Ref<Animator> _objectAnimator;
    Ref<AudioSource> _audio;

    void ActivateObjectBehaviour();
};

}  // namespace kd
