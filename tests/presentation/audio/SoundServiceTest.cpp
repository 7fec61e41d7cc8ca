/*
 * Checks how the menu and race sound services turn game states into pausing or resuming all audio
 * events, and how loud their music and jingles are. A test adds a service to the active scene,
 * raises states through the shared event, then reads the global pause state, the master flag or a
 * recording of the output. The pause state and the flag are global, so a check sets or enters what
 * it needs first.
 */
#include "content/sounds/SoundObjects.h"
#include "foundation/Channels.h"
#include "foundation/CoroutineRunner.h"
#include "foundation/data/GameplayData.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "support/SoundTest.h"

namespace kd {
namespace {

using enum GameState;

class SoundServiceTest : public SoundTest {
protected:
    SoundServiceTest() {
        Shared<GameplayData>().AudioVolume.SoundVolume = 1;
        Spawn<CoroutineRunner>();
    }

    static void Add(void (*service)(Scene&)) {
        Scenes::Build([&] { service(Scenes::Active()); });
    }
    static void Enter(GameState state) { Shared<OnGameStateChanged>().InvokeEvent(state); }

    /// Every state must resume, pause, or else leave the master flag in charge.
    static void ExpectPauseTable(std::vector<GameState> resuming, std::vector<GameState> pausing) {
        for (const GameState state : ValuesOf<GameState>()) {
            for (const bool flag : {false, true}) {
                // A state in neither list ends paused exactly when the flag was set, so flag true
                // gives paused and flag false gives playing.
                const bool paused =
                    std::ranges::count(pausing, state) || (flag && !std::ranges::count(resuming, state));
                AudioManager::AudioMasterPlayStatus = flag;
                // Starts from the opposite of the expected result, so a service that ignores the
                // state fails.
                Audio::PauseAllEvents(!paused);
                Enter(state);
                EXPECT_EQ(Audio::AreEventsPaused(), paused) << NameOf(state) << flag;
                EXPECT_EQ(AudioManager::AudioMasterPlayStatus, paused) << NameOf(state) << flag;
            }
        }
    }
};

TEST_F(SoundServiceTest, TheMenusPauseTable) {
    Add(sounds::AddMenuService);
    ExpectPauseTable({MAIN_MENU, QUIT, CUTSCENE, COUNT_DOWN, GAMEPLAY}, {PAUSED});

    for (const GameState state : {QUIT, SETTING}) {
        Enter(MAIN_MENU);
        Enter(state);
        // The same call pauses the events after both states, but the flag ends up set only after
        // QUIT.
        AudioManager::Instance->AudioStatus(true);
        EXPECT_TRUE(Audio::AreEventsPaused());
        EXPECT_EQ(AudioManager::AudioMasterPlayStatus, state == QUIT);
    }
}

TEST_F(SoundServiceTest, TheRacesPauseTable) {
    Add(sounds::AddRaceService);
    ExpectPauseTable(
        {LOADING, CUTSCENE, COUNT_DOWN, GAMEPLAY, PRE_COMPLETE, LEVELCOMPLETE, PRE_FAIL, LEVELCOMPLETE_PODIUM},
        {PAUSED, LEVELFAIL});
}

TEST_F(SoundServiceTest, SoundReturnsATenthOfARealSecondAfterTheAppUnlessTheRaceIsPaused) {
    Add(sounds::AddRaceService);
    // With game time stopped, only a delay counted in real time can bring the sound back between
    // the fourth and the eighth frame.
    Time::SetScale(0);
    for (const GameState state : {GAMEPLAY, RESPAWN, PAUSED, LEVELFAIL}) {
        Enter(state);
        engine->SetPaused(true);
        engine->SetPaused(false);
        Frames(4);
        EXPECT_TRUE(Audio::AreEventsPaused());
        Frames(4);
        EXPECT_EQ(Audio::AreEventsPaused(), state == PAUSED || state == LEVELFAIL) << NameOf(state);
    }
}

TEST_F(SoundServiceTest, MenuMusicOutlastsADuplicateAndEndsWithItsService) {
    Add(sounds::AddMenuService);
    Enter(MAIN_MENU);
    Add(sounds::AddMenuService);
    EXPECT_GT(Record().Loudness(), 0.02f);
    EXPECT_EQ(Scenes::FindAll<AudioManager>().size(), 1u);

    AudioManager::Instance->Object().Destroy();
    Frames();
    Add(sounds::AddRaceService);
    // CUTSCENE resumes events under the race service, so silence here means the music has ended
    // and is not merely paused.
    Enter(CUTSCENE);
    EXPECT_EQ(Record().Peak(), 0);
}

TEST_F(SoundServiceTest, TheFailPanelsJingleIsHeardThroughItsPauseAtTheSoundVolume) {
    Add(sounds::AddRaceService);
    Enter(LEVELFAIL);
    // An ordinary sound stays silent in LEVELFAIL, which proves the pause is on before the jingle
    // is heard through it.
    GameplayAudioManager::Instance->PlayRaceStartSound();
    EXPECT_EQ(Record().Peak(), 0);

    GameplayAudioManager::Instance->LevelFailed_Sound();
    const float full = Record().Loudness();
    EXPECT_GT(full, 0.02f);
    // Keeps the first jingle out of the second recording, which would otherwise upset the ratio.
    RunFor(5);
    Shared<GameplayData>().AudioVolume.SoundVolume = 0.5f;
    GameplayAudioManager::Instance->LevelFailed_Sound();
    EXPECT_NEAR(Record().Loudness() / full, 0.5, 0.02);
}

}  // namespace
}  // namespace kd
