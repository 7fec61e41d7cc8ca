/*
 * Places bikes inside and outside trigger volumes and checks what each zone leaves on the bike or
 * on the turn banner, then checks how a level reacts to graphics, cutscene and game state events.
 * The zone tests teleport a bike with Move, which also runs the frames in which the zone can
 * react, and then read flags. The level tests raise an event on a hand-built GameplayLevel and
 * read its light, emitter or podium straight afterwards. Both groups work through shared or static
 * state, so the order of calls inside a test matters.
 */
#include "bike/BikeInputBase.h"
#include "content/circuits/TrackParts.h"
#include "foundation/GameLayers.h"
#include "foundation/data/Data.h"
#include "platform/audio/EventEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Environment.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/GameplayLevel.h"
#include "race/Indicators.h"
#include "race/ManualShiftTrigger.h"
#include "race_ui/GameplayUIDisplay.h"
#include "support/BikeTest.h"

namespace kd {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

class TrackZonesTest : public BikeTest {
protected:
    static constexpr float ZoneLength = 30;

    TrackZonesTest() {
        // A display that never wakes: only its banner is needed.
        SceneObject& screen = NewObject("Display");
        // The object is switched off before the display is added; the other way round, the
        // component could wake on an active object.
        screen.SetActive(false);
        auto& display = screen.Add<GameplayUIDisplay>();
        display.indication = banner;
        display.indicationText = screen.AddChild("Text").Add<Text>();
        display.indicationImage = screen.AddChild("Arrow").Add<Image>();
        // A display that does not wake is registered by hand here, and the first test reads the
        // banner text through this pointer.
        GameplayUIDisplay::instance = display;
        banner.SetActive(false);
    }

    // Builds the volume before the zone component on the same object. With a length of 30, a zone
    // at 100 already holds a bike at 90.
    template <class Zone>
    static Zone& AddZone(float z) {
        const auto build = [](SceneObject& object) {
            circuits::AddVolume(object, 10, ZoneLength);
            object.Add<Zone>();
        };
        return Instantiate(build, {0, 0, z}).template Get<Zone>();
    }

    // Teleports instead of riding, so a test can enter or leave a zone in one step. The speed is
    // in km/h and is divided by 3.6 for the physics, so 200 becomes about 55.6 m/s; the default of
    // 0 also stops a moving bike. The four frames give the zones time to notice the change.
    void Move(BikeControl& bike, float z, float speed = 0) {
        bike.PlaceAt({0, BikeRideHeight, z}, NoRotation);
        bike.Object().Get<RigidBody>().velocity = WorldForward * speed / 3.6f;
        Frames(4);
    }

    // Built by its initializer before the constructor body runs, which is why the body can already
    // hand it to the display.
    SceneObject& banner = NewObject("Banner");
};

TEST_F(TrackZonesTest, ThePlayerSeesTurnZonesButNotBrakeZones) {
    AddZone<Indicators>(100).indicateType = IndicatorType::Right;
    AddZone<Indicators>(200).indicateType = IndicatorType::AIBrake;
    // The computer rider enters the turn zone before a player bike exists, so nothing else could
    // have shown the banner.
    Move(ComputerBike(), 110);
    EXPECT_FALSE(banner.IsActiveSelf());

    BikeControl& player = PlayerBike();
    Move(player, 90);
    EXPECT_TRUE(banner.IsActiveSelf());
    EXPECT_EQ(GameplayUIDisplay::instance->indicationText->text, "Turn Right");
    Move(player, 200);
    EXPECT_FALSE(banner.IsActiveSelf());
    EXPECT_FALSE(player.IsinBrankeZone);

    // A respawn takes the bike out of the zone while it is a ghost.
    Move(player, 90);
    player.Object().layer = layers::NeutralCollision;
    Move(player, 0);
    EXPECT_FALSE(banner.IsActiveSelf());
}

TEST_F(TrackZonesTest, AComputerRiderIsHeldBackUntilItLeavesABrakeZone) {
    auto& zone = AddZone<Indicators>(100);
    zone.indicateType = IndicatorType::AIBrake;
    zone.isReduceSpeed = true;
    BikeControl& rider = ComputerBike();
    rider.SetSpeedCap(250);

    // At 200 km/h the two kinds of zone draw their limits from ranges that do not overlap.
    for (const bool sharp : {false, true}) {
        zone.isSharpTurn = sharp;
        // Leaves the zone first, so that the next move is a fresh entry that sees the new
        // isSharpTurn.
        Move(rider, 0, 200);
        Move(rider, 90, 200);
        EXPECT_TRUE(rider.IsinBrankeZone);
        EXPECT_EQ(rider.isSharpTurn, sharp);
        // A plain zone must give 110 to 114 and a sharp one 100 to 109, so a limit of 109 can only
        // come from a sharp turn.
        EXPECT_THAT(rider.bikeSetting.LimitForwardSpeed, AllOf(Ge(sharp ? 100 : 110), Le(sharp ? 109 : 114)));
        Move(rider, 300);
        EXPECT_FALSE(rider.IsinBrankeZone || rider.isSharpTurn);
        // Leaving brings back the cap of 250 set above, not the limit drawn inside the zone.
        EXPECT_EQ(rider.bikeSetting.LimitForwardSpeed, 250);
    }
}

TEST_F(TrackZonesTest, BoostZonesAndPadsReachTheBikeInsideThem) {
    AddZone<Indicators>(100).indicateType = IndicatorType::BoostZone;
    AddZone<ManualShiftTrigger>(200);
    BikeControl& rider = ComputerBike();
    Move(rider, 100);
    EXPECT_TRUE(rider.isBoostZone);
    Move(rider, 300);
    EXPECT_FALSE(rider.isBoostZone);

    BikeControl& player = PlayerBike();
    // The same boost zone that worked for the computer rider must leave the player alone, while
    // the pad at 200 does set the player's manualShift.
    Move(player, 100);
    EXPECT_FALSE(player.isBoostZone || player.BikeInput->manualShift);
    Move(player, 200);
    EXPECT_TRUE(player.BikeInput->manualShift);
}

class GameplayLevelTest : public PlayerDataTest {
protected:
    GameplayLevel& level = Spawn<GameplayLevel>([](GameplayLevel& made) {
        SceneObject& root = made.Object();
        made.forwardPoints = root.AddChild("Forward");
        made.backwardPoints = root.AddChild("Backward");
        made.podiumPlace = root.AddChild("Podium");
        made.podiumPlace->SetActive(false);
        made.directionalLight = root.Add<SceneEnvironment>();
        made.trackEvents = {root.Add<EventEmitter>()};
        made.trackNmber = 7;
    });
};

TEST_F(GameplayLevelTest, TheSunsShadowsFollowTheDeviceTier) {
    // Refers to the light component itself, so the sun can still be read after the level's own
    // pointer is cleared below.
    const Sun& sun = level.directionalLight->environment.sun;
    // Sets the level index before raising the event, because the strength depends on it: the Mid
    // tier gives 0.6 at index 0 and 0.45 at index 10.
    const auto toggle = [&](DeviceTier tier, int levelIndex = 0) {
        level.gameplayData.CurrentLevel = levelIndex;
        GameManager::OnGraphicsToggled.Raise(tier);
        return std::pair(sun.shadows, sun.shadowStrength);
    };
    EXPECT_EQ(toggle(DeviceTier::Mid), std::pair(ShadowMode::Hard, 0.6f));
    EXPECT_EQ(toggle(DeviceTier::Mid, 10), std::pair(ShadowMode::Hard, 0.45f));
    EXPECT_EQ(toggle(DeviceTier::High), std::pair(ShadowMode::Soft, 0.75f));
    EXPECT_EQ(toggle(DeviceTier::Low).first, ShadowMode::None);
    // The call before left the shadows at None, so Soft shows that an unknown tier writes a
    // fallback value.
    EXPECT_EQ(toggle(DeviceTier(9)).first, ShadowMode::Soft);
    EXPECT_EQ(Logged("Unknown DeviceTier detected!"), 1);

    level.directionalLight = nullptr;
    // With a light, Low would give None. The sun keeps the Soft of the previous call, which shows
    // that nothing was written.
    EXPECT_EQ(toggle(DeviceTier::Low).first, ShadowMode::Soft);
    EXPECT_EQ(Logged("Directional Light reference is missing!"), 1);
}

TEST_F(GameplayLevelTest, TheMusicIsTunedAfterTheIntroAndThePodiumShowsOnlyAfterAWin) {
    level.gameplayData.AudioVolume.MusicVolume = 0.5f;
    level.OnCutSceneEndedEvent.InvokeEvent();
    EXPECT_EQ(level.trackEvents[0]->Parameter("Track"), 7);
    EXPECT_FLOAT_EQ(level.trackEvents[0]->Volume(), 0.4f);

    auto& manager = Spawn<GameManager>();
    // The failed race goes first, while the podium is still off from the fixture, so its
    // appearance in the second pass comes from the win.
    for (const bool failed : {true, false}) {
        manager.levelFail = failed;
        level.OnGameStateChangedEvent.InvokeEvent(GameState::LEVELCOMPLETE_PODIUM);
        EXPECT_EQ(level.podiumPlace->IsActive(), !failed);
    }
}

}  // namespace
}  // namespace kd
