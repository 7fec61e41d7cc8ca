/*
 * Restarts a race over and over from the pause menu and compares what is alive before and after.
 * The census catches leftover objects and listeners by exact count, while the heap figure catches
 * other memory within a small allowance.
 */
#include <malloc.h>

#include "race/GameManager.h"
#include "race/SpawningSystem.h"
#include "race_ui/GameplayUIManager.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

// Counts the object itself, its components and its whole subtree: two components and one bare
// child give 1 + 2 + 1 = 4.
int CountBelow(const SceneObject& object) {
    int count = 1 + int(object.Components().size());
    for (const SceneObject* child : object.Children()) count += CountBelow(*child);
    return count;
}

/// Objects and components, then the listeners of what outlives a race.
std::vector<int> Census() {
    int objects = 0;
    for (const SceneObject* root : Scenes::AllRoots()) objects += CountBelow(*root);
    return {objects,
            Shared<OnGameStateChanged>().GameEvent.ListenerCount(),
            Shared<OnLevelStarted>().GameEvent.ListenerCount(),
            Shared<OnCutSceneEnded>().GameEvent.ListenerCount(),
            Shared<OnRaceStarted>().GameEvent.ListenerCount(),
            Shared<OnPlayerRankChanged>().GameEvent.ListenerCount(),
            Shared<OnCoinsUpdated>().GameEvent.ListenerCount(),
            SpawningSystem::PlayerBikeSpawned.ListenerCount(),
            RaceManager::Timer_Update.ListenerCount(),
            GameManager::OnGraphicsToggled.ListenerCount()};
}

std::ptrdiff_t HeapInUse() {
    const auto heap = mallinfo2();
    // Adds blocks mapped on their own to those in the arena, and is signed because the later
    // difference may be negative.
    return std::ptrdiff_t(heap.uordblks + heap.hblkhd);
}

using RestartTest = RaceTest;

TEST_F(RestartTest, TwentyRestartsLeaveNothingBehind) {
    SetUpCareer(0);
    StartRace();
    const auto restart = [&] {
        Data::gameSaveData.Fuel = 5;
        Tap("race.pause");
        RunFor(0.5f);
        Tap("pause.restart");
        // The same field each time, since the models differ in their parts.
        Chance() = Random(7);
        AwaitStart();
        ForgetLog();
    };

    // Two unmeasured rounds let one-time allocations happen before the baseline is taken.
    restart();
    restart();
    const std::vector<int> census = Census();
    const auto heap = HeapInUse();
    for (int i = 0; i < 20; ++i) restart();
    EXPECT_EQ(Census(), census);
    // The allowance is for all twenty rounds together, about 3.2 KiB each.
    EXPECT_LT(HeapInUse() - heap, 64 * 1024);
}

}  // namespace
}  // namespace kd
