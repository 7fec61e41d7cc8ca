#include "foundation/data/LevelTables.h"
#include "platform/core/Assets.h"
#include "support/Journey.h"

namespace kd {
namespace {

/// What the career asks of a rider. That it can be won is shown by the marathon.
class BalanceJourney : public Journey {
protected:
    /// Rides a career level on the bike that was given for it, as it was given. Tells whether the place will do.
    bool Passes(int index, std::string_view rider) {
        const CampaignData& level = career.LevelsData.at(index);
        Do(fmt::format("race {} {} {} {} {}", NameOf(level.TrackName), ToLower(NameOf(level.trackDirection)),
                       level.NumberOfOpponents, level.NumberOfLaps, index));
        Do("until GAMEPLAY 60");
        Do(fmt::format("autopilot {}", rider));
        Do("until PRE_COMPLETE,LEVELFAIL 400");
        return Racers().front().rank <= level.Position;
    }

    const CampaignModeDetails career = Assets::Load<CampaignModeDetails>(CampaignModeDetails::AssetFile);
};

TEST_F(BalanceJourney, TheFirstRacesForgiveABeginnerAndTheSecondCupDoesNot) {
    Launch();
    for (const int level : {1, 2, 3, 4}) EXPECT_TRUE(Passes(level, "beginner")) << level;
    EXPECT_FALSE(Passes(12, "beginner"));
}

TEST_F(BalanceJourney, ABikeWithoutUpgradesLosesTheFinalOfEachLaterCup) {
    Launch();
    for (const int level : {19, 29, 39, 49}) EXPECT_FALSE(Passes(level, "on")) << level;
}

// The worst case: the slowest rival, who waits, on a small device.
TEST_F(BalanceJourney, ThrottleWithoutSteeringWinsOnNoCircuit) {
    Launch({"--memory", "2000"});
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        for (const char* direction : {"forward", "backward"}) {
            Do(fmt::format("race {} {} 1 1 1", NameOf(track), direction));
            Tap("intro.skip");
            Do("key down Up");
            Do("until GAMEPLAY 10");
            while (std::ranges::none_of(Racers(), &SeenRacer::finished) && Status().time < 3600) Do("run 3");
            Do("key up Up");
            EXPECT_EQ(Racers().front().rank, 2) << NameOf(track) << ' ' << direction;
        }
    }
}

}  // namespace
}  // namespace kd
