#pragma once

#include <map>

#include "platform/scene/Engine.h"

namespace kd {

class Display;

/// The words of a command after its name. Whatever does not fit throws std::runtime_error.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return Trim(rest_).empty(); }
    std::string Word();
    /// The index of the next word among these.
    int Choice(std::initializer_list<std::string_view> words);
    double Number(double low, double high);
    int Integer(int low, int high);
    float Seconds() { return float(Number(0, 1e6)); }
    /// All that is left, spaces included.
    std::string Rest();

    template <NamedEnum E>
    static E Named(std::string_view name) {
        for (const E value : ValuesOf<E>()) {
            if (ToLower(NameOf(value)) == ToLower(name)) return value;
        }
        throw std::runtime_error(fmt::format("unknown name \"{}\"", name));
    }

private:
    std::string_view rest_;
};

/// The whole game with no window, no sound card and a virtual clock, played by commands.
class Driver : public Tracked {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Adds its own fields to the answer, and throws to fail.
    using Command = std::function<void(Driver&, Arguments&, JsonWriter& answer)>;

    Driver(EngineOptions options, DateTime start);
    /// Quits as the game does.
    ~Driver();

    /// Runs one line, and gives one line of JSON.
    std::string Execute(std::string_view line);
    bool HasQuit() const;

    // For the commands.
    void Define(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
    /// Raised before every frame, which is when input is fed in.
    Event<> beforeFrame;
    void Frame();
    void Run(float seconds);
    /// False when `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);
    void MoveClock(double seconds) { wallClock_ = wallClock_.AddSeconds(seconds); }
    Engine& GameEngine() { return *engine_; }
    /// Made when it is first needed.
    Display& Screen();

private:
    DateTime wallClock_;
    std::map<std::string, Command, std::less<>> commands_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Engine> engine_;
};

// Each defines one family of commands.
void DefineRunCommands(Driver& driver);
void DefineInputCommands(Driver& driver);
void DefineCaptureCommands(Driver& driver);
void DefineRaceCommands(Driver& driver);

}  // namespace kd
