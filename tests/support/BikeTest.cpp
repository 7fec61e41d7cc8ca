/*
 * Sets up a road and bikes for the driving tests, and offers helpers that drive and measure them.
 * The constructor installs the game, loads one bike's stats and lays the ground, after which a
 * test adds player or computer bikes, target points and fences. Keys and stats live in shared
 * objects, so they affect whatever bike reads them and last until they are changed.
 */
#include "support/BikeTest.h"

#include "content/Game.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "presentation/quality/QualityControl.h"
#include "race/LapSystem.h"
#include "race/ai/AIBikeTargetPoint.h"

namespace kd {
namespace {

BikeControl& Make(BikeRider rider, Vec3 place, float heading) {
    const Template bike = [&](SceneObject& root) {
        BuildBike(root, 0, rider);
        root.Add<LapSystem>();
    };
    // Raises the bike by its ride height, so that `place` means the point on the road beneath it.
    return Instantiate(bike, place + WorldUp * BikeRideHeight, Euler(0, heading, 0)).Get<BikeControl>();
}

}  // namespace

BikeTest::BikeTest() {
    // Comes first, because the next line reads the bike table and needs at least one entry in it.
    InstallGame();
    UseStatsOf(Shared<BikePersistentData>().data.front());
    ground = &Instantiate([](SceneObject& object) {
        object.tag = tags::Road;
        object.Add<PlaneCollider>();
    });
}

BikeControl& BikeTest::PlayerBike(Vec3 place, float heading) {
    return Make(BikeRider::Player, place, heading);
}

BikeControl& BikeTest::ComputerBike(Vec3 place, float heading) {
    return Make(BikeRider::Computer, place, heading);
}

void BikeTest::Remove(BikeControl& bike) {
    // Switched off first, so that the bike stops taking part whenever the destruction itself
    // happens.
    bike.Object().SetActive(false);
    bike.Object().Destroy();
    // Press leaves a key held, and the next bike would otherwise set off with the throttle open.
    Shared<Input>().ReleaseAll();
}

void BikeTest::UseStatsOf(const Bikes& entry) {
    Shared<BikeInputVariables>().SetInputVariables(entry.rpm, entry.steerHandling, entry.topSpeed, entry.stiffness);
}

// Leaves the throttle held, so a test that wants to coast must release it. A bike already at the
// speed gives 0 seconds. If 40 seconds are not enough the test is marked as failed but goes on.
// The target must lie within the cap on BikeControl::speed.
float BikeTest::AccelerateTo(BikeControl& bike, float speed) {
    const double start = Time::Now();
    if (!bike.RaceStarted) bike.StartDriving();
    Press(Key::Up);
    EXPECT_TRUE(RunUntil([&] { return bike.speed >= speed; }, 40)) << "reached only " << bike.speed << " of " << speed;
    return float(Time::Now() - start);
}

float BikeTest::TrueSpeed(const BikeControl& bike) {
    // Sideways sliding adds nothing and rolling backwards gives a negative value. The factor turns
    // m/s into km/h: 10 m/s is 36.
    return glm::dot(bike.GetRigidbody().velocity, bike.Object().Forward()) * 3.6f;
}

SceneObject& BikeTest::AddTargetPoint(std::string name, Vec3 place, float heading) {
    const Template point = [&](SceneObject& object) {
        object.name = name;
        object.layer = layers::Zone;
        auto& volume = object.Add<BoxCollider>();
        // A trigger reports the bikes that pass through it without stopping them, unlike the solid
        // fence below.
        volume.isTrigger = true;
        volume.size = {40, 8, 4};
        object.Add<AIBikeTargetPoint>();
    };
    return Instantiate(point, place, Euler(0, heading, 0));
}

SceneObject& BikeTest::AddFence(Vec3 place, float heading) {
    const Template fence = [](SceneObject& object) {
        object.tag = tags::Fence;
        object.layer = layers::Fence;
        auto& box = object.Add<BoxCollider>();
        box.size = {400, 10, 4};
        box.material = std::make_shared<PhysicMaterial>(0.0f);
    };
    return Instantiate(fence, place, Euler(0, heading, 0));
}

// The base constructor has run by now, so the game is installed before the preset is applied.
BikeAtEachPresetTest::BikeAtEachPresetTest() {
    gameplay.CurrentDeviceTier = GetParam();
    ApplyQualityPreset(GetParam());
}

}  // namespace kd
