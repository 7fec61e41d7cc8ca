#pragma once

#include <functional>
#include <memory>

#include "platform/core/Assets.h"
#include "platform/core/Random.h"

// What lasts for one run of the game: the clocks, the random source, the facilities and the data assets.

namespace kd {

namespace Time {

// The game's clocks stand still while the app is covered (see App::Cover), as a phone's app does not run then.

/// Scaled seconds since the last frame; inside a physics step, the step's length.
float Delta();
float UnscaledDelta();
/// Scaled seconds since the start of the run.
double Now();
/// Real seconds that the app has run, as of this frame.
double RealNow();
/// Real seconds since the start of the run, covered or not: the clock of what lies outside the app, such as the
/// services' answers and the device's own screens.
double DeviceNow();
/// Real seconds since the last frame, covered or not.
float DeviceDelta();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// A longer frame counts as this long, so that a stall slows the game rather than piling up physics steps.
float MaxFrame();
void SetMaxFrame(float seconds);

}  // namespace Time

namespace App {

/// A screen of the device's own, such as a full-screen ad, takes the app's place, or gives it back. Meanwhile the app
/// is told that it has lost focus and is paused, and its clocks stand still; the frames go on for the device's screen.
/// Leaving the screen and coming back is the host's to tell (Engine::SetPaused).
void Cover(bool covered);
bool IsCovered();

}  // namespace App

/// The run's seeded random source.
Random& Chance();

/// A part of the engine that works in every frame: physics, widgets, sound. The hooks are in the order of the frame.
class Facility {
public:
    virtual ~Facility() = default;

    /// Take in what came from outside: answers, finished transfers.
    virtual void BeginFrame() {}
    /// Hand this frame's touches and keys to their receivers.
    virtual void DispatchInput() {}
    /// Before the components' OnPhysicsStep.
    virtual void BeginPhysicsStep() {}
    /// After the components' OnPhysicsStep: move the bodies, then deliver contacts.
    virtual void Simulate(float /*step*/) {}
    /// Before the components' OnFrame. `fraction` is how far the frame has gone into the next physics step, 0..1.
    virtual void Interpolate(float /*fraction*/) {}
    /// Between the components' OnFrame and OnLateFrame.
    virtual void Animate() {}
    /// After the components' OnLateFrame.
    virtual void EndFrame() {}
    /// Only in frames that are drawn, with the GL context current. Must not change the game.
    virtual void Draw() {}
    /// The app is paused, or goes on: it left the screen or came back, or was covered or uncovered (App::Cover).
    virtual void AppPaused(bool /*paused*/) {}
    /// While true, a virtual clock holds its frames back, so that a replay does not depend on the outside's speed.
    virtual bool IsWaitingForOutside() { return false; }
};

namespace detail {
int NewSharedSlot();
void* FindShared(int slot);
void StoreShared(int slot, std::shared_ptr<void> value, Facility* facility);
}  // namespace detail

/// The run's one T, made on first use and destroyed after the scenes, the latest first.
/// A T with a `static constexpr const char* AssetFile` is read from that file; a Facility joins the frame.
template <class T>
T& Shared() {
    static const int slot = detail::NewSharedSlot();
    if (void* existing = detail::FindShared(slot)) return *static_cast<T*>(existing);

    const auto value = std::make_shared<T>();
    if constexpr (requires { T::AssetFile; }) Assets::LoadInto(T::AssetFile, *value);
    Facility* facility = nullptr;
    if constexpr (std::is_base_of_v<Facility, T>) facility = value.get();
    detail::StoreShared(slot, value, facility);
    return *value;
}

/// Logs and counts the exception that is being handled.
void ReportFault();

/// Runs a callback of the game so that its exception is reported and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFault();
    }
}

}  // namespace kd
