/*
 * Plays one clip forwards to open a panel and backwards to close it. The list of events is walked
 * in the same direction, up from 0 on opening and down from the last on closing, with isActive
 * deciding the direction. Animation_Trigger schedules the event at trigger_index, and FireEvent
 * raises it and moves the index on.
 */
#include "foundation/Ui_Panel.h"

#include "platform/animation/Animator.h"

namespace kd::UIOrvel {

void Ui_Panel::OnEnable() {
    if (autostart) Enable(true);
}

void Ui_Panel::Enable(bool force_enable) {
    // Runs even when the next line returns, so any call to Enable ends a pause or slow motion.
    Time::SetScale(1);
    // Unforced, an open panel replays its clip only if it is Animated and not restricted.
    if (!force_enable && isActive && (!Animated || restricted)) return;

    isActive = true;
    if (controller) {
        PlayClip(CustomSpeeds ? Enable_Speed : 1, 0);
        trigger_index = 0;
    }
    EnableVfx();
}

void Ui_Panel::Disable(bool force_disable) {
    // Worked out before isActive is cleared, since it depends on the old value.
    const bool playsBack = Animated && (force_disable || isActive) && controller && playInReverse;
    isActive = false;
    if (!playsBack) return;

    PlayClip(CustomSpeeds ? -Disable_Speed : -1, 1);
    // With three events the index starts at 2 and falls; with none it is -1.
    trigger_index = int(_Events.size()) - 1;
}

void Ui_Panel::TogglePanel(bool /*force*/) {
    if (isActive) {
        Disable(false);
    } else {
        Enable(false);
    }
}

void Ui_Panel::PlayClip(float speed, float normalizedTime) {
    controller->SetEnabled(true);
    controller->SetFloat("Speed", speed);
    controller->Play(Clip, normalizedTime);
}

void Ui_Panel::Animation_Trigger() {
    if (HasNextEvent()) Run(delay_call([this] { FireEvent(); }, _Events[trigger_index].frames_delay));
}

void Ui_Panel::FireEvent() {
    // Checked again, as the index may have moved during the delay.
    if (!HasNextEvent()) return;
    _Events[trigger_index].fun_evnt.Raise();
    trigger_index += isActive ? 1 : -1;
}

void Ui_Panel::Disable_Controller() {
    if (!autostart && isActive) Run(delay_call([this] { controller->SetEnabled(false); }, 2));
}

Routine Ui_Panel::delay_call(std::function<void()> call, int frames) {
    for (int frame = 0; frame < frames; ++frame) co_await EndOfFrame();
    call();
}

}  // namespace kd::UIOrvel
