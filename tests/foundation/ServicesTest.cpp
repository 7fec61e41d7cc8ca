/*
 * Checks services that reach beyond one scene, call or thread: delayed calls, state broadcasts,
 * work for the main loop and the way out of the splash screen. Most timing is stepped by hand
 * through RunFor, Frames or RunUntil, so an expectation between two steps pins down when something
 * happened.
 */
#include <thread>

#include "foundation/CoroutineRunner.h"
#include "foundation/InitializationHandler.h"
#include "foundation/LoadScene.h"
#include "foundation/spare/MainThreadDispatcher.h"
#include "support/PlayerDataTest.h"

namespace kd {
namespace {

using testing::ElementsAre;
using ServicesTest = EngineTest;

TEST_F(ServicesTest, TheFirstRunnerOutlivesALoadAndItsRealTimeCallFiresWhilePaused) {
    // The loaded scene brings a runner of its own, so the last expectation shows both that the
    // first one survived and that the newcomer is gone.
    Scenes::Register(7, "Second", [](Scene& scene) { scene.AddObject("Copy").Add<CoroutineRunner>(); });
    CoroutineRunner& first = Spawn<CoroutineRunner>();
    int calls = 0;
    first.WaitForRealTimeDelayAndExecute([&] { ++calls; }, 0.2f);
    Time::SetScale(0);
    Scenes::Load(7);
    // 0.15 s falls short of the 0.2 s delay and 0.3 s is past it. With the scale at 0, a delay in
    // scaled time would never run out.
    RunFor(0.15f);
    EXPECT_EQ(calls, 0);
    RunFor(0.15f);

    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Scenes::FindAll<CoroutineRunner>(), ElementsAre(&first));
}

TEST_F(ServicesTest, ANestedStateChangeIsBroadcastBeforeTheOuterOneGoesOn) {
    auto& controller = Spawn<GameStateController>();
    controller.ChangeGameState(GameState::SHOP);
    EXPECT_EQ(Logged("GameEvent: doesn't have any listener.... "), 1);
    EXPECT_EQ(Logged("OnGameStateChanged Called: SHOP"), 1);

    std::vector<GameState> heard;
    auto& channel = Shared<OnGameStateChanged>();
    // This handler has to be subscribed first. Its nested change sends Upgrade to both handlers
    // before the outer GARAGE gets to the second, hence the reversed order in heard.
    channel.GameEvent.Subscribe(*this, [&](GameState state) {
        if (state == GameState::GARAGE) controller.ChangeGameState(GameState::Upgrade);
    });
    channel.GameEvent.Subscribe(*this, [&](GameState state) { heard.push_back(state); });
    controller.ChangeGameState(GameState::GARAGE);
    // Invoking the base channel without a state must not reach these handlers: heard stays at two
    // entries.
    channel.GameEventChannel::InvokeEvent();

    EXPECT_THAT(heard, ElementsAre(GameState::Upgrade, GameState::GARAGE));
    EXPECT_EQ(controller.GetGameState(), GameState::Upgrade);
}

TEST_F(ServicesTest, TheDispatcherRunsAnotherThreadsWorkOnTheMainLoop) {
    EXPECT_THROW(MainThreadDispatcher::Instance(), Fault);
    Spawn<MainThreadDispatcher>();
    std::thread::id ranOn;
    std::future<bool> done, failed;
    // Joining at once means that both requests are queued, and the futures assigned, before this
    // thread goes on.
    std::jthread([&] {
        done = MainThreadDispatcher::EnqueueAsync([&] { ranOn = std::this_thread::get_id(); });
        failed = MainThreadDispatcher::EnqueueAsync([] { throw DataError("no"); });
    }).join();
    // The main loop has to turn before get() is called, or this thread would wait for work that
    // only it can run.
    Frames(2);

    ASSERT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(done.get());
    EXPECT_THROW(failed.get(), DataError);
}

/// Splash and a menu that notes whether the saves were loaded when it was built.
class SplashTest : public EngineTest {
protected:
    void Start() {
        // Both indices share the name the loader asks for, so the tests tell the ways out of the
        // splash apart by build index.
        for (const int index : {2, 25}) {
            Scenes::Register(index, "New_UI",
                             [this](Scene&) { savesWereLoaded = GameDataManager::instance->IsReady(); });
        }
        Scenes::Register(1, "Splash", [](Scene& scene) {
            scene.AddObject("Saves").Add<GameDataManager>();
            scene.AddObject("Loader").Add<LoadScene>().sceneName = "New_UI";
            scene.AddObject("Shortcut").Add<InitializationHandler>();
        });
        Scenes::Load(1);
        ASSERT_TRUE(Reaches(1));
    }
    bool Reaches(int buildIndex) {
        return RunUntil([=] { return Scenes::Active().BuildIndex() == buildIndex; }, 1);
    }

    bool savesWereLoaded = false;
};

TEST_F(SplashTest, WaitsForThePlugins) {
    Start();
    EXPECT_FALSE(Reaches(2));
    Shared<OnPluginsLoaded>().InvokeEvent();
    EXPECT_TRUE(Reaches(2));
}

TEST_F(SplashTest, AtLowQualityWaitsOnlyForTheSaves) {
    Shared<GameplayData>().qualitySetting.CurrentQuality = Quality::Low;
    Start();
    EXPECT_TRUE(Reaches(2));
    EXPECT_TRUE(savesWereLoaded);
}

TEST_F(SplashTest, AnEarlyAdWaitsOnlyForTheSaves) {
    Start();
    Shared<OnAdsInitializationComplete>().InvokeEvent();
    EXPECT_TRUE(Reaches(25));
    EXPECT_TRUE(savesWereLoaded);
}

}  // namespace
}  // namespace kd
