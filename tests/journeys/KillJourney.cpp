#include "foundation/data/GameData.h"
#include "foundation/data/GameSaveData.h"
#include "foundation/data/GarageSaves.h"
#include "platform/core/Assets.h"
#include "support/Journey.h"

namespace kd {
namespace {

constexpr int Coins = 20000;

constexpr int Fuel = 3;

/// A moment at which the phone may end the game: the taps (or commands) that lead there, and the command that is
/// cut short.
struct Moment {
    const char* name;
    std::vector<std::string> steps;
    std::string during;
    /// What the cut command pays, if anything, and whether the saves show what it buys.
    int (*price)() = nullptr;
    bool (*given)(const BikeSaveData&, const GameSaveData&) = nullptr;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

int BikeAsset(int bike, const char* key, const char* price = nullptr) {
    const JsonValue value = Assets::ReadDocument("data/bikes.json")["data"].Items()[bike][key];
    return int((price ? value[price] : value).AsNumber());
}

/// A player past the tutorial with coins and a low tank, killed during the command: before it is read, between the
/// records it writes, and after it is done. A purchase may be found given and unpaid, never paid and not given.
class KillJourney : public Journey, public ::testing::WithParamInterface<Moment> {
protected:
    void OpenMenu() {
        Launch({"--now", "2030-05-10 12:00:00"});
        Do("until MAIN_MENU 15");
        Do("run 0.5");
        FinishAd();
    }

    template <class T>
    T Saved() {
        return FromJson<T>(ReadSave(std::string(T::SaveName) + ".json"));
    }
};

TEST_P(KillJourney, LeavesSavesThatLoadAndAPurchaseWholeOrNotMade) {
    const Moment& moment = GetParam();
    // Soon after the command is given, just after each of the first saves it writes, and once it is all done.
    constexpr int AllDone = 99;
    constexpr struct { int microseconds, saves; } Cuts[] = {{0, 0}, {2'000, 0}, {0, 1}, {0, 2}, {0, 3}, {0, AllDone}};
    for (const auto [microseconds, saves] : Cuts) {
        SCOPED_TRACE(fmt::format("killed {} us into \"{}\", after {} saves", microseconds, moment.during, saves));
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) remove(file.path());
        WriteSave("GameData.json",
                  fmt::format(R"({{"IsTutorial":false,"TutorialStepCount":7,"TotalCoins":{}}})", Coins));
        WriteSave("GameSaveData.json", fmt::format(R"({{"Fuel":{},"previousFuelTime":"2030-05-10 12:00:00"}})", Fuel));
        OpenMenu();
        for (const std::string& step : moment.steps) step.find(' ') != step.npos ? void(Do(step)) : Tap(step);
        const int before = Status().coins;
        KillDuring(moment.during, std::chrono::microseconds(microseconds), saves);

        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path())) {
            EXPECT_NE(file.path().extension(), ".bad") << file.path();
            if (file.path().extension() == ".json") {
                EXPECT_NO_THROW(ReadSave(file.path().filename()));
            }
        }
        const int coins = Saved<GameData>().TotalCoins;
        if (moment.given) {
            const bool given = moment.given(Saved<BikeSaveData>(), Saved<GameSaveData>());
            const bool paid = coins == before - moment.price() && given;
            EXPECT_TRUE(coins == before || paid) << coins << " coins";
            EXPECT_TRUE(paid || saves != AllDone) << coins << " coins, though it was done";
        } else {
            EXPECT_EQ(coins, before);
        }
        OpenMenu();
        EXPECT_EQ(Status().coins, coins);
        Quit();
    }
}

INSTANTIATE_TEST_SUITE_P(
    During, KillJourney,
    ::testing::Values(
        Moment{"ABikePurchase",
               {"menu.garage", "garage.bike4"},
               "tap garage.buy",
               [] { return BikeAsset(4, "price"); },
               [](const BikeSaveData& bikes, const GameSaveData&) { return !bikes.data.at(4).islocked; }},
        Moment{"AnUpgrade",
               {"menu.garage", "garage.bike4", "garage.buy"},
               "tap garage.plus.speed",
               [] { return BikeAsset(4, "firstUpgradePrices", "topSpeedMax"); },
               [](const BikeSaveData& bikes, const GameSaveData&) { return bikes.data.at(4).speedTimesUpgraded > 0; }},
        Moment{"AFuelPurchase",
               {"topbar.shop"},
               "tap shop.buy",
               [] { return 500; },
               [](const BikeSaveData&, const GameSaveData& game) { return game.Fuel >= Fuel + 5; }},
        Moment{"ARace",
               {"menu.play", "modes.career", "modes.play", "levels.play", "until GAMEPLAY 60", "autopilot on", "run 5"},
               "run 30"},
        Moment{"LeavingTheScreen", {"menu.garage", "garage.bike2"}, "background"}),
    [](const auto& moment) { return moment.param.name; });

}  // namespace
}  // namespace kd
