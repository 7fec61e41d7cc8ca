/*
 * Listens to the bikes' sounds by recording the mixed output and measuring its pitch, loudness and
 * peak, and by reading the emitters directly. The fixture builds a scene with the race's sound
 * service, AddBike puts bikes into it, and Enter announces a game state to whatever listens.
 * Readings such as speed and gear ratio are written by the tests straight into the components that
 * the handler reads. Bikes are added before a state is entered, so that they hear of it.
 */
#include "bike/BikeControl.h"
#include "content/sounds/SoundObjects.h"
#include "presentation/audio/BikeSoundHandler.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "race/TrackPoint.h"
#include "race_ui/BikeStatsUI.h"
#include "support/SoundTest.h"

namespace kd {
namespace {

using enum GameState;

class BikeSoundHandlerTest : public SoundTest {
protected:
    BikeSoundHandlerTest() {
        Shared<GameplayData>().AudioVolume = {1, 1, 1, 1};
        Scenes::Build([] { sounds::AddRaceService(Scenes::Active()); });
    }

    /// The bike's model and gauges never wake: the test sets their readings.
    static BikeSoundHandler& AddBike(bool player, Vec3 position = Vec3(0, 0, 4)) {
        const Template bike = [&](SceneObject& object) {
            auto& trackPoint = object.Add<TrackPoint>();
            trackPoint.isPlayer = player;
            trackPoint.SetEnabled(false);
            SceneObject& asleep = object.AddChild("Readings");
            // The child is switched off before the components go on it, so they don't run and
            // overwrite the readings that a test sets.
            asleep.SetActive(false);
            BikeSoundHandler& handler = sounds::AddBikeSounds(object, player);
            handler.bike_Controller = asleep.Add<BikeControl>();
            handler.bike_Controller->isAIPlayer = !player;
            handler.bikeStatsUI = asleep.Add<BikeStatsUI>();
        };
        return Instantiate(bike, position).Get<BikeSoundHandler>();
    }
    static void Enter(GameState state) { Shared<OnGameStateChanged>().InvokeEvent(state); }
};

TEST_F(BikeSoundHandlerTest, TheEngineNoteRisesThroughAGearAndDropsAtTheChange) {
    BikeSoundHandler& bike = AddBike(true);
    Enter(GAMEPLAY);
    const auto noteAt = [&](float ratio) {
        bike.bikeStatsUI->CurrentSpeedToGearRatio = ratio;
        return Record().Pitch(100, 500);
    };
    // Starting from 0 lets the first ratio pass with whatever pitch is found; from then on each
    // step must raise the note by more than a tenth.
    float note = 0;
    for (const float ratio : {0.45f, 0.6f, 0.7f, 0.85f, 1.0f}) {
        const float next = noteAt(ratio);
        EXPECT_GT(next, note * 1.1f) << ratio;
        note = next;
    }
    // In a four-stroke engine each cylinder fires once in two turns, so 12900 / 60 * 4 / 2 = 430
    // firings a second.
    EXPECT_NEAR(note, 430, 5) << "four cylinders at 12900 rpm";
    // The ratio falls from 1 to 0.8125. A note in plain proportion to it would be 0.8125 of the
    // top one and fail, so the pitch has to drop further than the ratio.
    EXPECT_LT(noteAt(130.0f / 160), note * 0.8f);
}

TEST_F(BikeSoundHandlerTest, OnlyThePlayerHasWindAndGroundFromOneRealSecondToTheFinish) {
    BikeSoundHandler& player = AddBike(true);
    BikeSoundHandler& opponent = AddBike(false);
    player.bike_Controller->speed = 300;
    player.bike_Controller->currentGroundIndex = 2;
    // Game time stands still, so the one second before the wind starts must be counted in real
    // time. The runs of 0.9 and 0.2 fall on either side of it.
    Time::SetScale(0);
    Enter(COUNT_DOWN);
    RunFor(0.9f);
    EXPECT_FALSE(player.windEmitter->IsPlaying());
    EXPECT_FLOAT_EQ(player.soundEmitter->Volume(), 1.2f);
    EXPECT_FLOAT_EQ(opponent.soundEmitter->Volume(), 0.4f);

    RunFor(0.2f);
    EXPECT_TRUE(player.windEmitter->IsPlaying() && player.surfaceEmitter->IsPlaying());
    EXPECT_EQ(player.windEmitter->Parameter("Speed"), 1);
    EXPECT_EQ(player.surfaceEmitter->Parameter("Material"), 2);
    EXPECT_FALSE(opponent.isWindSurfaceEffect);

    // The boost sound is started just before the finish so that the silence has to cover it too,
    // not just the looping emitters.
    player.PlayNOSSound();
    Enter(PRE_COMPLETE);
    RunFor(0.2f);
    EXPECT_EQ(Record().Peak(), 0);
}

TEST_F(BikeSoundHandlerTest, AFullGridFlatOutDoesNotClipAndFallsSilentOnlyWhilePausedOrTurnedDown) {
    for (int i = 0; i < 12; ++i) {
        const int row = i / 2;
        // Two columns at x -2 and 2, six rows from z -6 to 9; the first bike is the player's.
        BikeSoundHandler& bike = AddBike(i == 0, {float(i % 2) * 4 - 2, 0, float(row) * 3 - 6});
        bike.bike_Controller->speed = 215;
        bike.bikeStatsUI->CurrentSpeedToGearRatio = 1;
    }
    EventInstance music = Audio::CreateInstance(sounds::TrackMusic);
    music.SetParameter("Track", 1);
    music.SetVolume(0.8f);
    music.Start();
    Enter(GAMEPLAY);
    // This gets past the second of waiting, so the player's wind and ground are in the mix that is
    // measured.
    RunFor(1.1f);
    // Capturing starts before the one-shots so that their onset, where a peak is likely, is
    // recorded as well.
    Audio::StartCapture();
    GameplayAudioManager::Instance->PlayOneShotCrash(Vec3(0));
    GameplayAudioManager::Instance->PlayGearChangeSound();
    RunFor(3);
    const Heard race{Audio::TakeCapture()};
    EXPECT_GT(race.Loudness(), 0.08f);
    EXPECT_LT(race.Peak(), 0.95f);

    Enter(PAUSED);
    EXPECT_EQ(Record().Peak(), 0);
    Enter(GAMEPLAY);
    EXPECT_GT(Record().Loudness(), 0.08f);

    const std::array buses{"bus:/Music", "bus:/SFX", "bus:/Engine"};
    for (const char* only : buses) {
        // The comparison is between pointers. It works because both loops take their names from
        // the same array.
        for (const char* bus : buses) Audio::GetBus(bus).SetVolume(bus == only);
        EXPECT_GT(Record().Loudness(), 0.01f) << only;
    }
    // The loop ends with the engine bus alone turned up, so this leaves all three at 0. A peak of
    // exactly 0 then shows that no sound goes round them.
    Audio::GetBus("bus:/Engine").SetVolume(0);
    EXPECT_EQ(Record().Peak(), 0);
}

}  // namespace
}  // namespace kd
