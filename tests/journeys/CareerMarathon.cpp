#include <ranges>

#include "foundation/data/BikePersistentData.h"
#include "foundation/data/GameData.h"
#include "platform/core/Assets.h"
#include "support/Journey.h"

namespace kd {
namespace {

constexpr std::array Cups{"Rookie", "Amateur", "State", "National", "World"};
constexpr int CupLength = 10;
constexpr int BracketRounds = 3;
constexpr int MostTries = 8;

/// A race that was passed.
struct Result {
    int place = 0;
    /// Seconds ahead of the runner-up, or behind the winner.
    float margin = 0;
    int tries = 0;
    /// Places won and lost, as seen once a second, the times the lead changed hands and the share of the race
    /// that was spent in the lead.
    int gained = 0, lost = 0, leadChanges = 0;
    float led = 0;
};

/// A cup's races, or its bracket's.
struct Stage {
    std::string name;
    std::vector<Result> races;
};

float MarginOf(const std::vector<SeenRacer>& racers) {
    const SeenRacer& player = racers.front();
    const SeenRacer& rival = *std::ranges::find(racers, player.rank == 1 ? 2 : 1, &SeenRacer::rank);
    if (rival.finished) return rival.time - player.time;
    return glm::distance(player.position, rival.position) / std::max(rival.speed / 3.6f, 30.0f);
}

/// A player who has nothing but the screen, the autopilot and the time to wait for fuel.
class CareerMarathon : public Journey {
protected:
    /// Closes whatever is in the way until one of these can be tapped, and names it.
    std::string Reach(const std::string& ids) {
        const std::vector<std::string> wanted = SplitList(ids);
        for (int closed = 0; closed < 20; ++closed) {
            std::string id = Do(fmt::format("await {},{} 15", Interruptions, ids))["id"].AsString();
            if (std::ranges::count(wanted, id) > 0) return id;
            Tap(id);
        }
        throw std::runtime_error("There is no getting to " + ids);
    }

    void Go(std::initializer_list<std::string> path) {
        for (const std::string& id : path) Tap(Reach(id));
    }

    void WaitForFuel() {
        if (Status().fuel > 1) return;
        Do("clock 3600");
        Do("run 2");
    }

    /// From the intro to the results.
    Result Ride() {
        if (Reach("intro.skip,race.throttle") == "intro.skip") Tap("intro.skip");
        Do("autopilot on");
        Do("until GAMEPLAY 15");
        Result result;
        int seconds = 0, secondsLed = 0;
        for (bool isOver = false; !isOver; ++seconds) {
            if (seconds > 400) throw std::runtime_error("The race does not end");
            isOver = Try("until PRE_COMPLETE,LEVELFAIL 1")["ok"].AsBool();
            if (Status().timeScale == 0 && CanTap("revive.decline")) Tap("revive.decline");
            // A knockout's margin is the last that was seen over a rider who was still in it.
            const std::vector<SeenRacer> racers = Racers();
            if (std::ranges::count(racers, false, &SeenRacer::eliminated) < 2) continue;
            const int place = racers.front().rank;
            if (seconds > 0) {
                (place < result.place ? result.gained : result.lost) += std::abs(place - result.place);
                result.leadChanges += (place == 1) != (result.place == 1);
            }
            result.place = place;
            result.margin = MarginOf(racers);
            secondsLed += place == 1;
        }
        Do("autopilot off");
        result.led = float(secondsLed) / float(seconds);
        return result;
    }

    /// Tries again until the race is passed.
    Result Pass() {
        for (int tries = 1; tries <= MostTries; ++tries) {
            Result result = Ride();
            result.tries = tries;
            WaitForFuel();
            if (Reach("fail.restart,seasonpass.play,complete.results") != "fail.restart") return result;
            Tap("fail.restart");
        }
        throw std::runtime_error(fmt::format("{} level {} cannot be won", Status().mode, Status().level));
    }

    /// From wherever a race has left the player.
    void GoHome() {
        const std::string ways =
            "menu.play,complete.menu,complete.garage,levels.back,modes.back,garage.back,upgrade.back";
        for (std::string id = Reach(ways); id != "menu.play"; id = Reach(ways)) Tap(id);
        // The calendar may still open by itself.
        Do("run 2");
    }

    /// Trades a bike that was given for the best of its class that the purse allows.
    void BuyBike() {
        const GameStatus status = Status();
        int best = status.bike;
        for (int i = best; i < int(catalogue.size()); ++i) {
            const Bikes& bike = catalogue[i];
            const bool forSale = bike.currencyUnlocking == UnlockingCurrency::Coins && bike.price <= status.coins;
            if (forSale && bike.classCategory == catalogue[status.bike].classCategory) best = i;
        }
        if (best == status.bike) return;
        Go({fmt::format("garage.bike{}", best), "garage.buy"});
        EXPECT_EQ(Status().coins, status.coins - catalogue[best].price);
        ++bikesBought;
    }

    /// A step of each stat in turn, for as long as the garage takes the money.
    void BuyUpgrades() {
        for (int before = -1; std::exchange(before, Status().coins) != before;) {
            for (const char* stat : {"handling", "speed", "acceleration"}) {
                const std::string plus = fmt::format("garage.plus.{}", stat);
                if (CanTap(plus)) Tap(plus);
            }
        }
    }

    void VisitGarage(bool opensCup) {
        GoHome();
        Go({"menu.garage"});
        if (opensCup) BuyBike();
        BuyUpgrades();
        Go({"garage.back"});
    }

    Result PlayLevel(int level) {
        VisitGarage(level % CupLength == 0);
        Go({"menu.play", "modes.career", "modes.play", fmt::format("levels.level{}", level), "levels.play"});
        return Pass();
    }

    std::vector<Result> PlayBracket() {
        GoHome();
        // The last cup's trophy has to be claimed there.
        Go({"menu.licence", "licence.close", "menu.seasonpass", "seasonpass.play"});
        std::vector<Result> duels;
        for (int round = 0; round < BracketRounds; ++round) {
            duels.push_back(Pass());
            Go({"seasonpass.play", "complete.next"});
        }
        return duels;
    }

    template <class T>
    static float Mean(const std::vector<Result>& results, T Result::*figure) {
        float sum = 0;
        for (const Result& race : results) sum += std::abs(float(race.*figure));
        return sum / float(results.size());
    }

    static void Print(const Stage& stage) {
        fmt::print("{:9}", stage.name);
        for (const Result& race : stage.races) {
            fmt::print(" P{} {:+4.1f}s{:3}", race.place, race.margin,
                       race.tries > 1 ? fmt::format(" x{}", race.tries) : "");
        }
        fmt::print("\n");
    }

    /// One line a stage: how the races were won, and how much of a fight they were.
    static void PrintTable(const std::vector<Stage>& stages) {
        fmt::print("{:9} {:>5} {:>5} {:>13} {:>5} {:>7} {:>11} {:>5}\n", "", "races", "P1", "margin", "led", "changes",
                   "gained/lost", "tries");
        for (const Stage& stage : stages) {
            const auto margins = stage.races | std::views::transform(&Result::margin);
            fmt::print("{:9} {:5} {:5} {:+5.1f} .. {:+4.1f} {:4.0f}% {:7.1f} {:5.1f}/{:<5.1f} {:5.0f}\n", stage.name,
                       stage.races.size(), std::ranges::count(stage.races, 1, &Result::place),
                       std::ranges::min(margins), std::ranges::max(margins), 100 * Mean(stage.races, &Result::led),
                       Mean(stage.races, &Result::leadChanges), Mean(stage.races, &Result::gained),
                       Mean(stage.races, &Result::lost), Mean(stage.races, &Result::tries) * stage.races.size());
        }
    }

    static constexpr const char* Interruptions =
        "ad.close,manager.ok,manager.continue,licence.close,licence.back,reward.ok,daily.back";

    const std::vector<Bikes> catalogue =
        FromJson<std::vector<Bikes>>(Assets::ReadDocument(BikePersistentData::AssetFile)["data"]);
    int bikesBought = 0;
};

// --gtest_random_seed=N plays another career.
TEST_F(CareerMarathon, ANewPlayerRidesFromTheTutorialToTheWorldCup) {
    Launch({"--seed", std::to_string(GTEST_FLAG_GET(random_seed))});
    Do("until GAMEPLAY 60");
    Do(fmt::format("hold {} 0.5", Reach("race.throttle")));

    std::vector<Stage> stages;
    for (int cup = 0; cup < int(Cups.size()); ++cup) {
        ASSERT_EQ(Status().cup, Cups[cup]);
        Stage stage{Cups[cup]};
        for (int level = cup * CupLength; level < (cup + 1) * CupLength; ++level) {
            stage.races.push_back(level == 0 ? Pass() : PlayLevel(level));
            ASSERT_EQ(Status().unlocked, std::min(level + 2, int(Cups.size()) * CupLength));
        }
        Print(stage);
        EXPECT_LT(Mean(stage.races, &Result::margin), 6) << "the " << Cups[cup] << " cup is no contest";
        stages.push_back(std::move(stage));
        Print(stages.emplace_back("  bracket", PlayBracket()));
        fmt::print("  bike {}, {} coins, {:.0f} minutes played\n", Status().bike, Status().coins, Status().time / 60);
    }
    PrintTable(stages);
    EXPECT_GT(bikesBought, 0);

    GoHome();
    Go({"menu.trophies"});
    EXPECT_EQ(TextOf("trophies.count"), "01");
    Quit();
    const auto saved = FromJson<GameData>(ReadSave("GameData.json"));
    for (const TrophieCup& cup : {saved.RookieTrophies, saved.AmateurTrophies, saved.StateTrophies,
                                  saved.NationalTrophies, saved.WorldTrophies}) {
        EXPECT_EQ(cup.Trophies, 1);
    }
}

}  // namespace
}  // namespace kd
