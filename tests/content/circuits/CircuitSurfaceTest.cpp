#include "bike/BikeControl.h"
#include "content/Game.h"
#include "content/circuits/Circuit.h"
#include "content/templates/BikeTemplate.h"
#include "foundation/GameLayers.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "presentation/quality/QualityControl.h"
#include "race/LapSystem.h"
#include "race/ManualShiftTrigger.h"
#include "support/PlayerDataTest.h"

namespace kd::circuits {
namespace {

using Ride = std::tuple<TrackNames, TrackDirection, DeviceTier>;

/// A rider on the road at `from`, `fromOffset` metres from its middle, who makes for `offset` from `turn` on.
struct Exit {
    std::string what;
    float from = 0;
    float turn = 0;
    float offset = 0;
    float fromOffset = 0;
    bool overPad = false;
};

/// The player's bike, ridden with the keys off the road all round the circuits, both ways, on the smallest device and
/// on the largest.
class CircuitSurfaceTest : public PlayerDataTest, public ::testing::WithParamInterface<Ride> {
protected:
    static constexpr float Speed = 115;  // km/h, on the road before it
    static constexpr float Lead = 70;    // metres
    static constexpr float LongStraight = 200;
    static constexpr float PadRunUp = 30;
    static constexpr int FramesOff = 3 * 60;
    // km/h lost on the run-off in half that time and in all of it: at least 13 and 28 on every circuit.
    static constexpr float HalfwayLoss = 7;
    static constexpr float Loss = 22;

    CircuitSurfaceTest() {
        const auto [track, direction, tier] = GetParam();
        InstallGame();
        ApplyQualityPreset(tier);
        Shared<GameplayData>().CurrentTrackDirection = direction;
        if (direction == TrackDirection::BACKWARD) course = circuit.line.Reversed();
        Scenes::Load("Track" + std::to_string(int(track)));
        Frames(4);
    }

    /// Straight on at the start of each bend, across its inside at the apex, off both sides of each long straight,
    /// and out of each boost pad on its side of the road, where a rider who runs wide out of the bend takes it.
    std::vector<Exit> Exits() const {
        std::vector<Exit> exits;
        const float runOff = (circuit.ShoulderEdge() + circuit.FenceOffset()) / 2;
        const auto leave = [&](std::string what, float distance, float offset) {
            exits.push_back({std::move(what), distance - Lead, distance - Lead, offset});
        };
        for (const Bend& bend : course.Bends()) {
            leave("into the outside of a bend", bend.start, -bend.Side() * runOff);
            leave("across a bend", bend.Apex(), bend.Side() * runOff);
            if (bend.approach < LongStraight) continue;
            for (const float side : BothSides) leave("off a straight", bend.start - bend.approach / 2, side * runOff);
        }
        for (const ManualShiftTrigger* pad : Scenes::FindAll<ManualShiftTrigger>()) {
            const RoadPlace place = course.Nearest(OnMap(pad->Object().Position()));
            exits.push_back({"out of a boost pad", place.distance - PadRunUp, place.distance,
                             std::copysign(runOff, place.offset), place.offset, true});
        }
        return exits;
    }

    BikeControl& Bike() {
        const Template bike = [](SceneObject& root) {
            BuildBike(root, 0, BikeRider::Player);
            root.Add<LapSystem>();
        };
        BikeControl& control =
            Instantiate(bike, course.Point(0, 0, BikeRideHeight), course.Facing(0)).Get<BikeControl>();
        Frames(2);
        control.StartDriving();
        Shared<Input>().FeedKey(Key::Up, true);
        return control;
    }

    /// Under way, in the gear for its speed and with the boost meter full.
    void Launch(BikeControl& bike, const Exit& exit) const {
        const Quat facing = course.Facing(exit.from);
        bike.PlaceAt(course.Point(exit.from, exit.fromOffset, BikeRideHeight), facing);
        bike.GetRigidbody().velocity = facing * WorldForward * (Speed / 3.6f);
        for (const WheelComponent& wheel : bike.wheels) wheel.collider->SetRollingSpeed(Speed / 3.6f);
        bike.currentGear = 4;
        bike.powerShift = 100;
        bike.canShift = true;
    }

    /// One frame, steering with the keys for `offset` from the middle of the road.
    void Steer(const BikeControl& bike, float offset) {
        const SceneObject& object = bike.Object();
        const RoadPlace place = course.Nearest(OnMap(object.Position()));
        const float wanted = course.Heading(place.distance) + Clamp((offset - place.offset) * 2, -12, 12);
        const float error = DeltaAngle(std::atan2(object.Forward().x, object.Forward().z) * RadToDeg, wanted);
        Input& input = Shared<Input>();
        input.FeedKey(Key::Right, error > 1);
        input.FeedKey(Key::Left, error < -1);
        Frames();
    }

    /// Metres along the road past `distance`, negative before it.
    float Past(const BikeControl& bike, float distance) const {
        const float along = course.Nearest(OnMap(bike.Object().Position())).distance - distance;
        return Repeat(along + course.Length() / 2, course.Length()) - course.Length() / 2;
    }

    static bool OnRunOff(const BikeControl& bike) {
        const auto& hit = bike.wheels[1].collider->GroundHit();
        if (!hit) return false;
        const std::string& tag = hit->collider->Object().tag;
        return tag == tags::Grass || tag == tags::Sand;
    }

    const Circuit& circuit = *Shared<CircuitCatalogue>()[std::get<0>(GetParam())];
    CentreLine course = circuit.line;
};

TEST_P(CircuitSurfaceTest, GrassAndGravelCostSpeedWhereverTheRoadIsLeft) {
    BikeControl& bike = Bike();
    for (const Exit& exit : Exits()) {
        SCOPED_TRACE(fmt::format("{} at {:.0f} m, for {:+.0f} m", exit.what, exit.turn, exit.offset));
        Launch(bike, exit);
        bool boosted = false, onRoad = false;
        // Until the physics steps, the wheel tells of the ground that it stood on before.
        while (!(onRoad && OnRunOff(bike))) {
            ASSERT_LT(Past(bike, exit.turn), 2 * Lead) << "it never reached the run-off";
            onRoad |= !OnRunOff(bike);
            Steer(bike, Past(bike, exit.turn) < 0 ? exit.fromOffset : exit.offset);
            boosted |= bike.IsShifting;
        }
        const float entry = bike.speed;
        EXPECT_GT(entry, Speed - 15) << "the road slowed it";
        EXPECT_EQ(boosted, exit.overPad);

        // At full throttle it slows from the first moment, where the road would let it gain.
        int framesOff = 0;
        float halfway = 0;
        for (int frame = 1; frame <= FramesOff; ++frame) {
            Steer(bike, exit.offset);
            framesOff += OnRunOff(bike);
            ASSERT_FALSE(bike.crash);
            if (frame == FramesOff / 2) halfway = bike.speed;
        }
        EXPECT_GT(framesOff, FramesOff - 20);
        EXPECT_LT(halfway, entry - HalfwayLoss) << "entered at " << entry;
        EXPECT_LT(bike.speed, entry - Loss) << "entered at " << entry;
    }
}

std::string RideName(const ::testing::TestParamInfo<Ride>& ride) {
    const auto [track, direction, tier] = ride.param;
    return fmt::format("{}_{}_{}", NameOf(track), NameOf(direction), NameOf(tier));
}

INSTANTIATE_TEST_SUITE_P(, CircuitSurfaceTest,
                         ::testing::Combine(::testing::ValuesIn(ValuesOf<TrackNames>()),
                                            ::testing::ValuesIn(ValuesOf<TrackDirection>()),
                                            ::testing::Values(DeviceTier::Low, DeviceTier::High)),
                         RideName);

}  // namespace
}  // namespace kd::circuits
