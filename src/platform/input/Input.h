#pragma once

#include <bitset>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"
#include "platform/scene/Run.h"

namespace kd {

KD_ENUM(Key, Left, Right, Up, Down, Space, LeftShift, RightShift, Escape, Enter, Backspace, Tab, A, B, C, D, E, F, G, H,
        I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen; the mouse with its button held is one too. Pixels from the top left.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};  // since the last frame
};

/// What the player does, frame by frame. Reached as Shared<Input>().
/// A press and a release that arrive within one frame are spread over two, so that neither is lost.
class Input : public Facility {
public:
    const std::vector<Touch>& Touches() const { return touches_; }
    bool IsHeld(Key key) const { return held_[int(key)]; }
    bool WasPressed(Key key) const { return pressed_[int(key)]; }
    bool WasReleased(Key key) const { return released_[int(key)]; }
    /// UTF-8, typed since the last frame.
    const std::string& TypedText() const { return typed_; }
    /// Notches of the mouse wheel since the last frame, positive away from the player, and where the mouse was.
    float Wheel() const { return wheel_; }
    Vec2 WheelPosition() const { return wheelPosition_; }
    /// In g. Tilting the device to the right makes x positive.
    Vec3 Acceleration() const { return acceleration_; }

    /// -1..1: what an on-screen control has set, or else the keys. "Horizontal" and "Vertical" have the arrows and
    /// WASD.
    float Axis(std::string_view name) const;
    void SetAxis(const std::string& name, float value) { axes_[name] = value; }
    /// Held on screen or by its key. "Jump" has the space bar.
    bool Button(std::string_view name) const;
    void SetButton(const std::string& name, bool held) { buttons_[name] = held; }

    /// Set while a text field has the focus: a phone shows its keyboard.
    bool wantsText = false;

    // The host's side. What it feeds in is seen from the next frame on.
    void FeedTouch(int finger, TouchPhase phase, Vec2 position);
    void FeedKey(Key key, bool down);
    void FeedText(std::string_view text) { pendingText_ += text; }
    void FeedWheel(float notches, Vec2 position);
    void FeedAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    /// Lifts every finger and key, as when the app loses the focus.
    void ReleaseAll();

    void BeginFrame() override;

private:
    using Keys = std::bitset<int(Key::Z) + 1>;
    struct KeyChange {
        Key key;
        bool down;
    };
    void ApplyTouches();
    void ApplyKeys();

    std::vector<Touch> touches_, pendingTouches_;
    std::vector<KeyChange> pendingKeys_;
    Keys held_, pressed_, released_;
    std::string typed_, pendingText_;
    float wheel_ = 0, pendingWheel_ = 0;
    Vec2 wheelPosition_{0};
    Vec3 acceleration_{0};
    std::map<std::string, float, std::less<>> axes_;
    std::map<std::string, bool, std::less<>> buttons_;
};

}  // namespace kd
