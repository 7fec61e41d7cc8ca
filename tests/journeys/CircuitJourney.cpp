/*
 * Races a full grid through the driver's text commands and compares what the game reports with the
 * circuit's own geometry. The test looks the circuit up in the catalogue itself, asks the game for
 * the race, then steps it one second at a time until the whole grid has finished. After a step it
 * places the riders and the race camera on the road line. Ranks and times are checked once, at the
 * end.
 */
#include "content/circuits/Circuit.h"
#include "content/templates/BikeTemplate.h"
#include "support/Journey.h"

namespace kd {
namespace {

constexpr int FirstCupLevel = 4;
constexpr int LastCupLevel = 49;

using FullGridRace = std::tuple<TrackNames, TrackDirection, int>;

class FullGridJourney : public Journey, public ::testing::WithParamInterface<FullGridRace> {};

// Every race has a seed of its own; --gtest_random_seed=N tries others. The race camera stays between the fences and
// low over the road, in the room that no scenery stands in (TrackSceneTest).
TEST_P(FullGridJourney, TwelveRidersFinishTwoLapsInsideTheFences) {
    const auto [track, direction, level] = GetParam();
    const circuits::CircuitPtr circuit = circuits::CircuitCatalogue()[track];
    // Both levels stay below 50, so they do not run into the direction's step: random seed 0,
    // track 2, direction 1 and level 49 give 299.
    const int seed = GTEST_FLAG_GET(random_seed) * 1000 + int(track) * 100 + int(direction) * 50 + level;
    Launch({"--seed", std::to_string(seed)});
    Do(fmt::format("race {} {} 11 2 {}", NameOf(track), ToLower(NameOf(direction)), level));
    Do("until GAMEPLAY 60");
    Do("autopilot on");

    std::vector<SeenRacer> racers = Racers();
    ASSERT_EQ(racers.size(), 12u);
    for (int second = 0; !std::ranges::all_of(racers, &SeenRacer::finished); ++second) {
        // Without this limit a rider who never arrives would keep the loop running for good; with
        // it the test stops and prints the grid.
        ASSERT_LT(second, 420) << ToJson(racers);
        Do("run 1");
        // The race stands still under the ad that follows the player's finish.
        FinishAd();
        racers = Racers();
        for (const SeenRacer& racer : racers) {
            const circuits::RoadPlace place = circuit->line.Nearest(circuits::OnMap(racer.position));
            ASSERT_LT(std::abs(place.offset), circuit->FenceOffset() + 0.5f) << ToJson(racer);
            const float height = racer.position.y - circuit->line.Height(place.distance);
            ASSERT_GT(height, 0) << ToJson(racer);
            if (!racer.crashed) {
                ASSERT_NEAR(height, BikeRideHeight, 0.5f) << ToJson(racer);
            }
        }
        const SeenCamera camera = LiveCamera();
        // The bounds below describe the riding view, so other cameras and the time while the first
        // racer is down are left out.
        if (camera.name == "BikeCamera" && !racers.front().crashed) {
            const circuits::RoadPlace place = circuit->line.Nearest(circuits::OnMap(camera.position));
            ASSERT_LT(std::abs(place.offset), circuit->FenceOffset() - 0.4f) << ToJson(camera);
            const float height = camera.position.y - circuit->line.Height(place.distance);
            ASSERT_THAT(height, testing::AllOf(testing::Gt(0.05f), testing::Lt(3.5f))) << ToJson(camera);
        }
    }

    std::ranges::sort(racers, {}, &SeenRacer::rank);
    for (int i = 0; i < int(racers.size()); ++i) EXPECT_EQ(racers[i].rank, i + 1);
    // The list is in rank order here, so times may tie but must not fall from one rank to the
    // next.
    EXPECT_TRUE(std::ranges::is_sorted(racers, {}, &SeenRacer::time)) << ToJson(racers);
}

std::string RaceName(const ::testing::TestParamInfo<FullGridRace>& race) {
    const auto [track, direction, level] = race.param;
    return fmt::format("{}_{}_Level{}", NameOf(track), NameOf(direction), level);
}

INSTANTIATE_TEST_SUITE_P(Circuits, FullGridJourney,
                         ::testing::Combine(::testing::ValuesIn(ValuesOf<TrackNames>()),
                                            ::testing::ValuesIn(ValuesOf<TrackDirection>()),
                                            ::testing::Values(FirstCupLevel, LastCupLevel)),
                         RaceName);

}  // namespace
}  // namespace kd
