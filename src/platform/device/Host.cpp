/*
 * Describes the real machine as DeviceFacts and drives the engine in real time. Each turn of the
 * loop pumps events, measures the time passed, runs a frame, presents it and sleeps off the rest.
 * The game's quit request and the signal flag are both checked between turns.
 */
#include "platform/device/Host.h"

#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "platform/device/Display.h"
#include "platform/scene/Engine.h"

namespace kd {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// While paused no frame is run or presented, so this sleep keeps the loop from spinning; events
// are still pumped, which is how a resume gets noticed.
constexpr auto BackgroundNap = std::chrono::milliseconds(50);

// The handler does nothing but set this flag, a type that a signal handler may write.
volatile std::sig_atomic_t quitSignalled = 0;

std::filesystem::path UserDataFolder() {
    const char* data = SDL_getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data && *data == '/') return std::filesystem::path(data) / "kneedown";
    const char* home = SDL_getenv("HOME");
    if (!home) throw std::runtime_error("There is no home folder for the saves; pass --data-dir");
    return std::filesystem::path(home) / ".local/share/kneedown";
}

}  // namespace

DeviceFacts ThisMachine(std::filesystem::path dataFolder) {
    DeviceFacts facts;
    facts.dataFolder = dataFolder.empty() ? UserDataFolder() : std::move(dataFolder);
    facts.memoryMb = SDL_GetSystemRAM();
    facts.soundOutput = SoundOutput::Speakers;
    facts.wallClock = [] {
        return DateTime::FromUnixSeconds(Duration(std::chrono::system_clock::now().time_since_epoch()).count());
    };
    facts.freeStorageMb = [folder = facts.dataFolder] {
        std::error_code error;
        const auto space = std::filesystem::space(folder, error);
        // Bytes to megabytes: 5368709120 >> 20 is 5120. A failed query reads as 0, no space.
        return error ? 0 : std::int64_t(space.available >> 20);
    };
    facts.openLink = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open the link: {}", SDL_GetError());
    };
    return facts;
}

// Without SA_RESTART, so that a program that is waiting for input wakes up.
void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = [](int) { quitSignalled = 1; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignalled() {
    return quitSignalled != 0;
}

void RunInWindow(Engine& engine, Display& display) {
    const Device& device = Shared<Device>();
    auto last = Clock::now();
    while (!device.quitRequested && !QuitSignalled()) {
        display.PumpEvents(engine);
        const auto now = Clock::now();
        // Moves last on even when paused, so that the first frame after a long pause gets about
        // one nap of time, not the whole pause.
        const Duration elapsed = now - std::exchange(last, now);
        if (engine.IsPaused()) {
            std::this_thread::sleep_for(BackgroundNap);
            continue;
        }
        engine.RunFrame(float(elapsed.count()), true);
        display.Present();
        // A little early, so that a display that paces the frames itself is never kept waiting.
        if (device.targetFrameRate > 0) std::this_thread::sleep_until(now + Duration(0.98 / device.targetFrameRate));
    }
    engine.NotifyQuit();
}

}  // namespace kd
