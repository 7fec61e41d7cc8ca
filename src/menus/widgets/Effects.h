#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

class Animator;
class AudioSource;
class Image;
class RectTransform;
class Text;

/// Sweeps a shine across a button.
class ButtonShineEffect : public Component {
public:
    Ref<RectTransform> shineImage, targetObject;

    void PlayShineEffect();
};

/// Marks the heading of the tab that is open.
class ObjectHighlighter : public Component {
public:
    Ref<Text> HighlighterText;
    Ref<SceneObject> HighlighterObject;
    /// Optional.
    Ref<Image> icon;
    Color HighlighterColor, unselectedColor;

    void HighlightObject(bool isActive);
};

/// Sets off an animation and a sound. Either may be absent.
class AnimatedObject : public Component {
public:
    Ref<Animator> _objectAnimator;
    Ref<AudioSource> _audio;

    void ActivateObjectBehaviour();
};

}  // namespace kd
