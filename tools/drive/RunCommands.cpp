/*
 * Commands that let the game run, move its wall clock, send it to the background and back, end it
 * and report its state. Until and Status both read the state through CurrentState. Waiting goes
 * through Driver::Run and RunUntil, so the seconds given are counted in frames of 1/60 s and not
 * in real time.
 */
#include "drive/Driver.h"
#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "foundation/data/GameplayData.h"

namespace kd {
namespace {

GameState CurrentState() {
    // Until the controller exists the state reads as LOADING, which lets both commands be used
    // during start-up.
    return GameStateController::Instance ? GameStateController::Instance->GetGameState() : GameState::LOADING;
}

void Until(Driver& driver, Arguments& arguments, JsonWriter& answer) {
    std::vector<GameState> wanted;
    // All names are checked before a frame runs, so a misspelt state fails at once instead of
    // after the wait.
    for (const std::string& name : SplitList(arguments.Word())) wanted.push_back(Arguments::Named<GameState>(name));
    const float seconds = arguments.Seconds();
    // The test comes before the first frame: if a wanted state already holds, the answer comes
    // without the game moving.
    if (!driver.RunUntil([&] { return std::ranges::count(wanted, CurrentState()) > 0; }, seconds)) {
        throw std::runtime_error(fmt::format("the state is still {} after {} s", CurrentState(), seconds));
    }
    answer.Field("state", NameOf(CurrentState()));
}

void Status(Driver& driver, Arguments&, JsonWriter& answer) {
    const GameData& game = Shared<GameData>();
    const GameplayData& race = Shared<GameplayData>();
    const auto career = game.FindMode(GameModes::CAMPAIGN);
    answer.Field("state", NameOf(CurrentState()));
    answer.Field("scene", Scenes::Active().Name());
    answer.Field("timeScale", Time::Scale());
    answer.Field("mode", NameOf(race.gameMode));
    answer.Field("level", race.CurrentLevel);
    answer.Field("track", NameOf(TrackNames(race.CurrentTrack)));
    answer.Field("coins", game.TotalCoins);
    answer.Field("fuel", Data::gameSaveData.Fuel);
    answer.Field("xp", Data::gameSaveData.xP);
    answer.Field("passes", game.TournamentPasses);
    // 0 when the game data has no campaign mode.
    answer.Field("unlocked", career ? career->GetTotalLevelUnlocked() : 0);
    answer.Field("cup", NameOf(game.currentCup));
    answer.Field("faults", driver.GameEngine().FaultCount());
    answer.Field("bike", Data::CurBikeIndex);
    answer.Field("time", Time::DeviceNow());
    answer.Field("now", Shared<Device>().Now().ToString());
}

void SetInForeground(Driver& driver, bool foreground) {
    Engine& engine = driver.GameEngine();
    // Focus is lost before the pause, and on the way back the pause ends before focus returns.
    // While paused, Driver::Frame moves only the wall clock.
    if (!foreground) engine.SetFocused(false);
    engine.SetPaused(!foreground);
    engine.SetFocused(foreground);
}

}  // namespace

void DefineRunCommands(Driver& driver) {
    // In seconds: 36525 days, or 3155760000. It bounds a jump of the clock in both directions.
    constexpr double Century = 100 * 365.25 * 24 * 3600;
    driver.Define("run", [](Driver& d, Arguments& arguments, JsonWriter&) { d.Run(arguments.Seconds()); });
    driver.Define("until", Until);
    driver.Define("status", Status);
    driver.Define("clock", [](Driver& d, Arguments& arguments, JsonWriter&) {
        // Runs no frame, so the game can notice the jump only once a later command runs one.
        // Negative seconds set the clock back.
        d.MoveClock(arguments.Number(-Century, Century));
    });
    driver.Define("background", [](Driver& d, Arguments&, JsonWriter&) { SetInForeground(d, false); });
    driver.Define("foreground", [](Driver& d, Arguments&, JsonWriter&) { SetInForeground(d, true); });
    // This command still gets its answer, since main looks at HasQuit() only between lines.
    driver.Define("quit", [](Driver&, Arguments&, JsonWriter&) { Shared<Device>().Quit(); });
}

}  // namespace kd
