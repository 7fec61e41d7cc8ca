/*
 * Turns what the host feeds in at any moment into a picture of touches, keys, text and wheel that
 * holds still for a frame. Those feeds only queue up, and BeginFrame applies them. A change that
 * would hide an earlier one of the same finger or key goes back into the queue.
 */
#include "platform/input/Input.h"

namespace kd {
namespace {

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

float Input::Axis(std::string_view name) const {
    // A control resting at 0 counts as unset and lets the keys through.
    if (const auto set = axes_.find(name); set != axes_.end() && set->second != 0) return set->second;
    // Two keys for one direction still give 1, and opposite directions cancel to 0.
    const auto either = [this](Key a, Key b) { return float(IsHeld(a) || IsHeld(b)); };
    if (name == "Horizontal") return either(Key::Right, Key::D) - either(Key::Left, Key::A);
    if (name == "Vertical") return either(Key::Up, Key::W) - either(Key::Down, Key::S);
    return 0;
}

bool Input::Button(std::string_view name) const {
    const auto set = buttons_.find(name);
    return (set != buttons_.end() && set->second) || (name == "Jump" && IsHeld(Key::Space));
}

void Input::FeedTouch(int finger, TouchPhase phase, Vec2 position) {
    pendingTouches_.push_back({finger, phase, position});
}

void Input::FeedKey(Key key, bool down) {
    pendingKeys_.push_back({key, down});
}

void Input::FeedWheel(float notches, Vec2 position) {
    pendingWheel_ += notches;
    wheelPosition_ = position;
}

void Input::ReleaseAll() {
    // Waiting changes go first, or a queued press could still take effect. The lifts then wait for
    // the next BeginFrame, where those of keys not held change nothing.
    pendingTouches_.clear();
    pendingKeys_.clear();
    for (const Touch& touch : touches_) FeedTouch(touch.finger, TouchPhase::Canceled, touch.position);
    for (const Key key : ValuesOf<Key>()) FeedKey(key, false);
}

void Input::BeginFrame() {
    ApplyTouches();
    ApplyKeys();
    typed_ = std::exchange(pendingText_, {});
    wheel_ = std::exchange(pendingWheel_, 0);
}

// A finger begins or ends at most once a frame; whatever follows that waits, in order, for the next.
void Input::ApplyTouches() {
    // Lifted fingers leave only now, so that their last phase could be seen for a whole frame.
    std::erase_if(touches_, [](const Touch& touch) { return IsLifted(touch.phase); });
    for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};

    // The queue is emptied before the loop, so changes put back during it wait for the next frame.
    for (const Touch& change : std::exchange(pendingTouches_, {})) {
        const auto touch = std::ranges::find(touches_, change.finger, &Touch::finger);
        if (touch == touches_.end()) {
            if (change.phase == TouchPhase::Began) touches_.push_back(change);
        } else if (touch->phase == TouchPhase::Began || IsLifted(touch->phase)) {
            // For a tap within one frame, Began shows now and Ended in the next frame.
            pendingTouches_.push_back(change);
        } else {
            // Several moves in one frame add up to a single delta.
            touch->delta += change.position - touch->position;
            touch->position = change.position;
            touch->phase = IsLifted(change.phase) ? change.phase : TouchPhase::Moved;
        }
    }
}

void Input::ApplyKeys() {
    pressed_.reset();
    released_.reset();
    for (const KeyChange& change : std::exchange(pendingKeys_, {})) {
        const int key = int(change.key);
        // A second change of a key waits, so pressed and released are not both set in one frame.
        if (pressed_[key] || released_[key]) {
            pendingKeys_.push_back(change);
        } else if (held_[key] != change.down) {
            held_[key] = change.down;
            (change.down ? pressed_ : released_)[key] = true;
        }
    }
}

}  // namespace kd
