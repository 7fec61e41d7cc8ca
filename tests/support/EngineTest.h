#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "support/TempFolder.h"

namespace kd {

/// An engine with no window or sound, an empty scene and data folder, and frames stepped by hand.
/// The test fails if the loop catches a fault that it did not expect.
class EngineTest : public ::testing::Test, public Tracked {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another with `options`, on the same data folder.
    void Restart();
    void Frames(int count = 1);
    void RunFor(float seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    /// How many log lines so far contain the text.
    int Logged(std::string_view text) const;

    /// Whether a finger could tap the widget now, where it stands.
    static bool CanTap(std::string_view id);
    /// Empty when it is not visible.
    static std::string TextOf(std::string_view id);
    /// Whether a visible widget has exactly this text.
    static bool Shows(std::string_view text);
    /// Waits up to a second for a finger to be able to reach the button, scrolls it into view if its list hides it,
    /// presses it and runs a frame. The test fails if it stays out of reach.
    void Tap(std::string_view id);
    void ForgetLog() { std::vector<std::string>().swap(log_); }

    /// A component on an object of its own, woken after `configure` has filled its fields.
    template <class T, class Configure>
    T& Spawn(Configure configure) {
        T* component = nullptr;
        Instantiate([&](SceneObject& object) { configure(*(component = &object.Add<T>())); });
        return *component;
    }
    template <class T>
    T& Spawn() {
        return Spawn<T>([](T&) {});
    }

    TempFolder dataFolder;
    /// Moves with the frames; set it to change the clock.
    DateTime wallClock = *DateTime::Parse("2030-05-10 12:00:00");
    std::vector<std::string> openedLinks;
    EngineOptions options;
    int expectedFaults = 0;
    std::unique_ptr<Engine> engine;

private:
    void EndRun();

    std::vector<std::string> log_;
};

}  // namespace kd
