#pragma once

#include "platform/scene/Component.h"

namespace kd {

class Animator;

namespace UIOrvel {

/// What happens at one event of a panel's clip.
struct Events {
    float time = 0.5f;
    int frames_delay = 0;
    Event<> fun_evnt;
    int total_events = 0;
};

/// A panel that plays one clip forward to open and backward to close. It animates; it does not show or hide.
class Ui_Panel : public Component {
public:
    std::vector<Events> _Events;
    bool Animated = false;
    Ref<Animator> controller;
    /// The name of the clip, and of the animator state that plays it.
    std::string Clip;
    std::string last_clip;
    float Enable_Speed = 1;
    float Disable_Speed = 1;
    bool CustomSpeeds = false;
    bool autostart = false;
    bool playInReverse = false;
    /// Opening an open panel does nothing unless forced.
    bool restricted = false;
    /// The next of `_Events` to fire.
    int trigger_index = 0;
    bool isActive = false;

    /// Opens the panel. Always sets the time scale to 1.
    virtual void Enable(bool force_enable);
    virtual void Disable(bool force_disable);
    virtual void EnableVfx() {}
    void TogglePanel(bool force);
    Ref<Animator> getAnimator() const { return controller; }

    // For the clip's events.
    void Animation_Trigger();
    void Disable_Controller();
    void Disable_Gameobject() {}

protected:
    void OnEnable() override;
    /// Calls after this many ends of frames.
    Routine delay_call(std::function<void()> call, int frames);

private:
    void PlayClip(float speed, float normalizedTime);
    bool HasNextEvent() const { return trigger_index >= 0 && trigger_index < int(_Events.size()); }
    void FireEvent();
};

}  // namespace UIOrvel
}  // namespace kd
