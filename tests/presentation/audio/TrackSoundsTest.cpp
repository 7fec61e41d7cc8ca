/*
 * Checks the sounds that belong to a track: ambience and music zones that react to where the
 * player is, and a crowd that reacts to the game state. Zones are tested by moving a bike with a
 * collider along z and reading the emitters a few frames later. The crowd is tested by changing
 * states through a real controller.
 */
#include "content/sounds/SoundObjects.h"
#include "foundation/GameLayers.h"
#include "foundation/GameStateController.h"
#include "foundation/data/GameplayData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "presentation/audio/AmbianceManager.h"
#include "presentation/audio/CrowdAmbient.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using TrackSoundsTest = EngineTest;

Bounds Stretch(float from, float to) {
    return {{-5, -5, from}, {5, 5, to}};
}

TEST_F(TrackSoundsTest, ZonesPlayWhileThePlayerAloneIsInThem) {
    Shared<GameplayData>().AudioVolume.SoundVolume = 0.5f;
    Ref<EventEmitter> music;
    Instantiate([&](SceneObject& track) {
        sounds::AddAmbience(track, Stretch(0, 20), sounds::BirdsAmbience);
        sounds::AddAmbienceZone(track, Stretch(10, 30), sounds::SeaAmbience);
        music = sounds::AddMusicZone(track, Stretch(0, 30));
    });
    // Bikes start at z -20, outside every zone, so a later move has to carry them in.
    const auto addBike = [](const char* tag, Layer layer) -> SceneObject& {
        const Template bike = [&](SceneObject& object) {
            object.tag = tag;
            object.layer = layer;
            object.Add<RigidBody>().useGravity = false;
            object.Add<SphereCollider>();
        };
        return Instantiate(bike, {0, 0, -20});
    };
    const auto playingWith = [&](SceneObject& bike, float z) {
        bike.SetPosition({0, 0, z});
        Frames(4);
        // Index 0 is the birds, z 0 to 20, and index 1 the sea, z 10 to 30. Music covers 0 to 30,
        // so z 25 gives sea and music without birds.
        const auto& zones = AmbianceManager::instance->ambEventEmitter;
        return std::array{zones[0]->IsPlaying(), zones[1]->IsPlaying(), music->IsPlaying()};
    };

    // This bike stays at z 15 for the rest of the test, so the later silences also show that it
    // keeps nothing playing.
    EXPECT_EQ(playingWith(addBike(tags::AIPlayer, layers::AIPlayer), 15), (std::array{false, false, false}));
    SceneObject& player = addBike(tags::Player, layers::Player);
    EXPECT_EQ(playingWith(player, 12), (std::array{true, true, true}));
    EXPECT_FLOAT_EQ(AmbianceManager::instance->ambEventEmitter[0]->Volume(), 0.15f);
    EXPECT_EQ(playingWith(player, 25), (std::array{false, true, true}));
    EXPECT_EQ(playingWith(player, 50), (std::array{false, false, false}));
    EXPECT_EQ(playingWith(player, 5), (std::array{true, false, true}));
    // The player is still at z 5 inside the music zone, so the state alone must stop it.
    Shared<OnGameStateChanged>().InvokeEvent(GameState::PRE_COMPLETE);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(TrackSoundsTest, TheCrowdStartsInItsOwnStateAndStopsWithTheRace) {
    auto& states = Spawn<GameStateController>();
    auto& crowd =
        *Instantiate([](SceneObject& track) { sounds::AddCrowd(track, Vec3(0)); }).FindInChildren<CrowdAmbient>();
    const auto playsAfter = [&](GameState state) {
        states.ChangeGameState(state);
        return crowd.SoundEmitter->IsPlaying();
    };

    Shared<OnIntegerChanged>().InvokeEvent(3);
    EXPECT_EQ(crowd.CurrentAudioIndex, 3);
    EXPECT_FALSE(playsAfter(GameState::PREPARING_ASSETS));
    EXPECT_TRUE(playsAfter(GameState::CUTSCENE));
    // Stopped by hand, so that the next check passes only if GAMEPLAY starts the crowd again.
    crowd.SoundEmitter->Stop();
    Shared<OnIntegerChanged>().InvokeEvent(2);
    EXPECT_TRUE(playsAfter(GameState::GAMEPLAY));
    EXPECT_FALSE(playsAfter(GameState::LEVELFAIL));
}

}  // namespace
}  // namespace kd
