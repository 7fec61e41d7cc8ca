#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"

namespace kd {

enum class SoundOutput {
    /// Events keep their state, but nothing is mixed.
    None,
    /// The machine's sound card, or silence when there is none.
    Speakers,
    /// Mixed into memory when the host asks, the same in every run.
    Memory
};

/// What the host knows about the machine. Tests and scripted runs make it up.
struct DeviceFacts {
    std::filesystem::path dataFolder;
    int memoryMb = 8192;
    glm::ivec2 screenSize{1280, 720};  // pixels
    bool hasKeyboard = true;
    bool networkReachable = true;
    SoundOutput soundOutput = SoundOutput::None;
    std::function<DateTime()> wallClock;
    std::function<std::int64_t()> freeStorageMb;
    std::function<void(const std::string&)> openLink;
};

/// The machine, and what the game asks of it. Reached as Shared<Device>().
class Device : public DeviceFacts {
public:
    std::string appId = "example.kneedown";
    std::string appVersion = "1.0.0";

    // Requests that the host carries out.
    int targetFrameRate = 60;
    bool neverSleep = false;
    bool quitRequested = false;

    /// Raised with false when the app leaves the screen and with true when it is back.
    Event<bool> foregroundChanged;

    DateTime Now() const { return wallClock(); }
    /// Opens an http, https or mailto address. Anything else is logged and refused.
    void OpenUrl(const std::string& url) const;
    void Quit() { quitRequested = true; }
};

/// assets/config.json with the run's overrides. Reached as Shared<Config>().
class Config {
public:
    Config();
    void Override(const std::filesystem::path& file);

    /// The value at a dotted path, "promo.server". A missing one is a DataError.
    JsonValue At(std::string_view path) const;
    template <class T>
    T Get(std::string_view path) const {
        return FromJson<T>(At(path));
    }

private:
    JsonValue document_;
};

}  // namespace kd
