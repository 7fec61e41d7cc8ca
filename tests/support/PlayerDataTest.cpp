/*
 * Brings up the game state and the data services on a test engine, and does so again after a
 * simulated restart. Relaunch gives the quit notice before it restarts, and runs its callback
 * before the services are spawned anew.
 */
#include "support/PlayerDataTest.h"

#include "foundation/CoroutineRunner.h"
#include "foundation/data/PlayerSessionManager.h"
#include "foundation/data/SaveManager.h"
#include "platform/core/Files.h"

namespace kd {

void PlayerDataTest::StartServices() {
    Spawn<GameStateController>();
    Spawn<CoroutineRunner>();
    Spawn<Data>();
    Spawn<GameDataManager>();
    Spawn<FuelSystemManager>();
    Spawn<PlayerSessionManager>();
    EXPECT_TRUE(RunUntil([] { return GameDataManager::instance->IsReady(); }, 1));
}

void PlayerDataTest::Relaunch(const std::function<void()>& meanwhile) {
    engine->NotifyQuit();
    Restart();
    if (meanwhile) meanwhile();
    StartServices();
}

std::string PlayerDataTest::SavedText(const std::string& file) const {
    // Without this, the read could miss saves that still wait to be written.
    SaveManager::Flush();
    return ReadFile(dataFolder / file).value_or("");
}

void PlayerDataTest::WriteSave(const std::string& file, std::string_view text) const {
    ASSERT_TRUE(WriteFileAtomically(dataFolder / file, text));
}

}  // namespace kd
