/*
 * Assembles a bike that can be ridden, for the player or a computer rider. BuildBike picks the
 * tuning, tag and layer, then adds the body, the control, the input and driver, and last the looks
 * with the crash parts. The order matters: the driver reads the control's isAIPlayer, and the
 * looks are built from the control. The layer rules belong to the shared physics, and each build
 * sets them to the same values again.
 */
#include "content/templates/BikeTemplate.h"

#include "bike/AIBikeControlInput.h"
#include "bike/BikeControl.h"
#include "bike/BikeControlInput.h"
#include "bike/BikeRagdollHandler.h"
#include "content/models/RaceBikeLooks.h"
#include "content/sounds/SoundBank.h"
#include "content/templates/BikeTuning.h"
#include "content/templates/RiderRagdoll.h"
#include "platform/physics/RigidBody.h"
#include "race/ai/AISensorHandler.h"
#include "race/ai/AIStatsManager.h"
#include "race/ai/BikeAIDriver.h"

namespace kd {
namespace {

const Vec3 HullSize{0.8f, 1.3f, 2.2f};
const Vec3 HullCenter{0, 0, 0.08f};
constexpr float HullRounding = 0.3f;
/// Low, so that bikes slide off each other rather than hook.
constexpr float HullFriction = 0.25f;

void SetUpLayers() {
    Physics& physics = Shared<Physics>();
    // A racer on the neutral layer passes through the player, the opponents and other neutral
    // racers, while its contacts with other layers stay as they were.
    for (const Layer racer : {layers::Player, layers::AIPlayer, layers::NeutralCollision}) {
        physics.SetLayersCollide(layers::NeutralCollision, racer, false);
    }
    // Switches the knee's contacts off for the layers after Default up to 31, which leaves Default
    // itself as it was.
    for (int other = int(Layer::Default) + 1; other < 32; ++other) {
        physics.SetLayersCollide(layers::Knee, Layer(other), false);
    }
}

void AddBody(SceneObject& root, const BikeTuning& tuning) {
    auto& body = root.Add<RigidBody>();
    body.mass = tuning.mass;
    body.inertia = tuning.inertia;
    body.steadiness = tuning.steadiness;
    body.assembly = root;

    auto& hull = root.Add<BoxCollider>();
    hull.size = HullSize;
    hull.center = HullCenter;
    hull.rounding = HullRounding;
    hull.material = std::make_shared<PhysicMaterial>(HullFriction);
}

BikeControl& AddControl(SceneObject& root, const BikeTuning& tuning, bool computer) {
    auto& control = root.Add<BikeControl>();
    control.isAIPlayer = computer;
    // Has to come before the handling is read below, or an opponent would be set up by the wrong
    // stats. The pointer leads to one shared set, so a change there reaches every opponent that
    // has not been given its own.
    if (computer) control.bikeInputsVariables = &Shared<OpponentTuning>().shared;
    const float handling = control.bikeInputsVariables->steerHandling - tuning.plainHandling;
    // With 0.05 per point and a handling of 6 against a plain 4, cornering is 1.1: a
    // MaxSpeedOnTurn of 150 becomes 165 and a steerFactor of 1.75 becomes 1.59. It is worked out
    // once, so a later change of steerHandling does not reach these values.
    const float cornering = 1 + tuning.corneringPerHandling * handling;
    control.steerFactor = tuning.steerFactor / cornering;
    control.MaxSpeedOnTurn = tuning.MaxSpeedOnTurn * cornering;
    control.bikeWheels.setting = tuning.wheels;
    // Squared because the sideways force that a bend takes grows with the square of the speed: 1.1
    // times the speed needs 1.21 times the grip.
    control.bikeWheels.setting.sidewaysGrip *= cornering * cornering;
    control.bikeSetting = tuning.setting;
    for (HitGround& ground : control.bikeSetting.hitGround) {
        if (ground.grounded)
            ground.groundSound = ground.tag == tags::Grass ? sounds::GrassRoll() : sounds::GravelRoll();
        // Where `grounded` is set, braking sounds like rolling, with gravel for any tag but grass.
        // Elsewhere the tyres squeal, and groundSound stays as the tuning left it.
        ground.brakeSound = ground.grounded ? ground.groundSound : sounds::TyreSqueal();
    }
    return control;
}

/// The player's bike has a computer driver too, which takes over after the finish.
void AddDriver(BikeControl& control, const BikeTuning& tuning) {
    SceneObject& root = control.Object();
    auto& input = root.Add<AIBikeControlInput>();

    auto& elements = root.Add<BikeAIElements>();
    // Not the fences: one ahead would hold the brake and the reverse for ever.
    elements.obsticleLayers = {layers::Player, layers::AIPlayer};
    elements.sensorOrigion = root.AddChild("SensorFront", {0, 0, 0.6f});
    elements.sensorMiddle = {root.AddChild("SensorSide", {0, 0, 0.7f}), root.AddChild("SensorSide", {0, 0, -0.6f})};
    elements.sensorBack = root.AddChild("SensorBack", {0, 0, -0.9f});
    auto& sensors = root.Add<AISensorHandler>();
    sensors.raycastLength = tuning.raycastLength;
    sensors.raycastAngle = tuning.raycastAngle;
    sensors.AssignAIElements(elements);

    auto& driver = root.Add<BikeAIDriver>();
    driver.maxTurnValue = tuning.maxTurnValue;
    // Otherwise a rider who has spun would follow the track in reverse gear.
    driver.reverseDistance = 0;

    // The player's bike stops here, so its AIStatsManager reference stays unset.
    if (!control.isAIPlayer) return;
    auto& stats = root.Add<AIStatsManager>();
    stats.bike_controller = control;
    // Starts switched off, and nothing here turns it on. It must still be on the root, where
    // SetOpponentPace looks it up to fill in the levels.
    stats.SetEnabled(false);
    input.AIStatsManager = stats;
}

void AddCrashParts(SceneObject& root, const RaceBikeLooks& looks) {
    for (SceneObject* wheel : {looks.bike.wheelFront, looks.bike.wheelBack}) {
        auto& collider = wheel->Add<SphereCollider>();
        // The wheels hang low while they carry nothing.
        collider.radius = 0.16f;
        // Off at first, so the wheels touch nothing while the hull takes the bike's collisions.
        collider.SetEnabled(false);
    }

    SceneObject& rider = *looks.rider.root;
    const std::vector<Ref<SceneObject>> limbs = AddRagdoll(looks.rider, root);
    // Sits on the rider and not on the bike, and so needs references to both.
    auto& handler = rider.Add<BikeRagdollHandler>();
    handler.myBike = root;
    handler.player = rider;
    // Inside the hull, so that the ray never starts within the fence that the bike has hit.
    handler.eventPoint = root.AddChild("CrashPoint", {0, 0, 0.6f});
    handler.LayersToCrash = {layers::Fence};
    handler.BodyColliders = {root};
    handler.RagdollColliders = limbs;
    handler.ObjectsToBlink = {looks.bike.looks, looks.rider.looks};
}

}  // namespace

void BuildBike(SceneObject& root, int catalogueIndex, BikeRider rider) {
    const bool computer = rider == BikeRider::Computer;
    const BikeTuning& tuning = computer ? Shared<BikeTunings>().computer : Shared<BikeTunings>().player;
    SetUpLayers();
    root.tag = computer ? tags::AIPlayer : tags::Player;
    root.layer = computer ? layers::AIPlayer : layers::Player;

    AddBody(root, tuning);
    BikeControl& control = AddControl(root, tuning, computer);
    // Only the player's bike gets this input, whereas AddDriver gives the computer's input to both
    // kinds.
    if (!computer) root.Add<BikeControlInput>();
    AddDriver(control, tuning);
    AddCrashParts(root, BuildRaceBikeLooks(control, catalogueIndex, BikeRideHeight));
}

}  // namespace kd
