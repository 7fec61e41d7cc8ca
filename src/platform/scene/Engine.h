#pragma once

#include <cstdint>
#include <memory>

#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

namespace kd {

struct EngineOptions {
    DeviceFacts device;
    std::uint64_t seed = 1;
    /// A JSON file whose keys replace those of the game's config.json.
    std::filesystem::path configFile;
    bool verbose = false;
};

/// One run of the game. It has no loop, window or clock of its own: a host feeds it frames. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Destroys the scenes, finishes pending writes, then destroys what was shared.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame of `realSeconds`, and draws it into the current GL context if asked.
    void RunFrame(float realSeconds, bool draw = false);
    /// Draws the present state again, without any time passing.
    void Draw();

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const;
    /// Tells the components that the app is ending. Only the first call counts.
    void NotifyQuit();

    bool IsWaitingForOutside();
    /// Exceptions that the loop has caught so far.
    int FaultCount() const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

}  // namespace kd
