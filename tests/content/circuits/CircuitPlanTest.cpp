/*
 * Checks the rules that a circuit's plan must keep, and then the circuits in the shared catalogue.
 * Faulty plans are written as JSON and read back, so that the errors can name a file and a
 * position. The catalogue's centre lines are then walked in short steps, forwards and reversed,
 * and compared with themselves.
 */
#include "content/circuits/Circuit.h"
#include "content/circuits/CircuitPictures.h"
#include "foundation/data/LevelTables.h"
#include "support/EngineTest.h"

namespace kd::circuits {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

using CircuitPlanTest = EngineTest;

constexpr Turn Left = Turn::Left, Right = Turn::Right;

/// What is said of a file with these corners; empty when it is accepted.
std::string Verdict(const std::vector<Corner>& corners) {
    const JsonValue json = JsonValue::Parse(R"({"lighting": {"Lightings": [{}]}, "corners":)" + ToJson(corners) + "}",
                                            "circuits/Test.json");
    // Reading and checking share the block, so a DataError from either becomes the verdict.
    try {
        FromJson<CircuitPlan>(json).Check(json);
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}

TEST_F(CircuitPlanTest, ARoadThatCannotBeRacedIsRefusedWithItsFileAndPosition) {
    const Corner first{{200, -80}, 80, Right}, last{{-200, -80}, 80, Right};
    // The sound plan that most rows below spoil in one respect. Its radius of 70 is right at the
    // limit, where 69 is refused.
    EXPECT_EQ(Verdict({first, {{0, -500}, 70, Right, 8}, last}), "");

    // In the row about the start straight, the corners at x = 0 and x = 200 are only 200 m apart,
    // and the position named is halfway, at x = 100.
    const std::vector<std::pair<std::vector<Corner>, const char*>> faults{
        {{first, {{0, -500}, 69, Right}, last}, "too tight: the radius is under 70 m at (0, -500)"},
        {{first, {{-200, -500}, 80, Left}, {{200, -500}, 80, Left}, last}, "crosses itself at ("},
        {{first, {{0, -120}, 80, Left}, last}, "no room for their fences at ("},
        {{first, {{150, -200}, 80, Left}, last}, "no room for a straight to the next corner at (200, -80)"},
        {{first, {{0, -500}, 70, Right, 60}, last}, "too steep at ("},
        {{{{200, -80}, 80, Right, 3}, last}, "must have height 0 at (200, -80)"},
        {{first, {{0, -80}, 80, Right}}, "the start straight is under 300 m at (100, "},
        {{first}, "at least two corners"},
    };
    for (const auto& [corners, problem] : faults) {
        EXPECT_THAT(Verdict(corners), AllOf(HasSubstr("circuits/Test.json"), HasSubstr("corners"), HasSubstr(problem)));
    }
}

TEST_F(CircuitPlanTest, EveryCentreLineIsUnbrokenAndTheSameBothWaysRound) {
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        SCOPED_TRACE(NameOf(track));
        const CentreLine& line = Shared<CircuitCatalogue>()[track]->line;
        const CentreLine back = line.Reversed();
        // Starting 20 m before the line takes the walk across the join of the lap as well.
        for (float distance = -20; distance < line.Length(); distance += 3) {
            const Vec3 step = line.Point(distance + 3) - line.Point(distance);
            // A step of 3 m must match 3 m along the heading at its middle, which shows up both
            // gaps and kinks.
            ASSERT_LT(glm::distance(step, line.Facing(distance + 1.5f) * WorldForward * 3.0f), 0.05f) << distance;
            // Reversed, the same place has its distance and its side negated, so 7 m to one side
            // becomes -7.
            ASSERT_LT(glm::distance(line.Point(distance, 7), back.Point(-distance, -7)), 0.05f) << distance;

            const RoadPlace place = line.Nearest(OnMap(line.Point(distance, -15)));
            // The remainder drops whole laps: a point asked for at -20 may be found at the length
            // less 20, and that difference counts as 0.
            ASSERT_NEAR(std::remainder(place.distance - distance, line.Length()), 0, 0.1f) << distance;
            ASSERT_NEAR(place.offset, -15, 0.05f) << distance;
        }
    }
}

TEST_F(CircuitPlanTest, EachCircuitTurnsBothWaysAndMatchesItsLevelCards) {
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        SCOPED_TRACE(NameOf(track));
        const Circuit& circuit = *Shared<CircuitCatalogue>()[track];
        EXPECT_THAT(LapLength(track), AllOf(::testing::Ge(1500), ::testing::Le(3000)));
        for (const Turn turn : {Left, Right}) {
            // Bends of 50 degrees or less are passed over, so a slight kink cannot stand for a
            // turn to that side.
            const auto isRealCorner = [&](const Bend& bend) { return bend.turn == turn && bend.Degrees() > 50; };
            EXPECT_TRUE(std::ranges::any_of(circuit.line.Bends(), isRealCorner));
        }
        for (const CampaignData& level : Shared<CampaignModeDetails>().LevelsData) {
            if (level.TrackName != track) continue;
            EXPECT_EQ(level.CurrentTrackData.light, circuit.plan.timeOfDay);
        }
        EXPECT_EQ(CircuitPicture(track)->Size(), glm::ivec2(960, 540));
    }
}

}  // namespace
}  // namespace kd::circuits
