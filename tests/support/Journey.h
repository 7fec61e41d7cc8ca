#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Format.h"
#include "platform/core/Json.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace kd {

struct GameStatus {
    std::string state, scene, mode, track, cup;
    float timeScale = 0;
    int level = 0, coins = 0, fuel = 0, xp = 0, passes = 0, unlocked = 0, faults = 0, bike = 0;
    double time = 0;

    KD_FIELDS(state, scene, timeScale, mode, level, track, coins, fuel, xp, passes, unlocked, cup, faults, bike, time)
};

struct SeenWidget {
    std::string id, kind, text;
    std::array<int, 4> rect{};
    bool tappable = false;
    /// Out of its list's view, where a tap would scroll it into view first.
    bool scrolledAway = false;
    /// For a text: the size in canvas units at which it is drawn, and that size's share of its own.
    float textSize = 0, textShare = 1;

    KD_FIELDS(id, kind, text, rect, tappable, scrolledAway, textSize, textShare)
};

struct SeenRacer {
    std::string name;
    bool player = false, finished = false, eliminated = false, crashed = false;
    int rank = 0;
    float time = 0, speed = 0;
    Vec3 position{0};

    KD_FIELDS(name, player, finished, eliminated, crashed, rank, time, speed, position)
};

struct SeenCamera {
    std::string name;
    Vec3 position{0}, forward{0};
    float fieldOfView = 0, nearClip = 0;

    KD_FIELDS(name, position, forward, fieldOfView, nearClip)
};

/// Plays the real game, in a kneedown-drive process of its own. A command that fails ends the test, and so does
/// any fault.
class Journey : public ::testing::Test {
protected:
    void TearDown() override { Quit(); }

    /// Starts the game on the data folder, quitting a running one first. The wall clock goes on from where it was.
    void Launch(std::vector<std::string> options = {});
    void Quit();
    /// Ends the game without warning, as a phone may.
    void Kill();
    /// Ends it that way while it carries out the command: this long after it was given, or as soon as the command
    /// has put that many saves in place (a second after it was given, if it puts fewer).
    void KillDuring(const std::string& command, std::chrono::microseconds after, int saves = 0);

    JsonValue Do(const std::string& command);
    /// Gives the answer even when it is a failure.
    JsonValue Try(const std::string& command);
    /// Waits for the widget to be within reach, taps it (scrolling it into view first), and lets its animation play.
    void Tap(const std::string& id);
    /// Closes the full-screen ad, if one is up; a rewarded one after it has paid.
    void FinishAd();

    GameStatus Status();
    std::vector<SeenWidget> Widgets();
    /// The player is the first.
    std::vector<SeenRacer> Racers();
    /// The one that draws the world.
    SeenCamera LiveCamera();
    /// Whether a finger could tap the widget now, where it stands.
    bool CanTap(const std::string& id);
    /// Empty when it is not visible.
    std::string TextOf(const std::string& id);
    /// Whether any visible widget's text contains this.
    bool Shows(std::string_view text);

    /// A save file, such as "GameData.json". A partial one may be written before the launch.
    JsonValue ReadSave(const std::string& file) const;
    void WriteSave(const std::string& file, std::string_view json) const;
    /// Keys that replace those of config.json from the next launch on.
    void Configure(std::string_view json);

    TempFolder dataFolder;
    std::unique_ptr<Process> game;

private:
    std::string clock_ = "2030-05-10 12:00:00";
};

}  // namespace kd
