/*
 * Loads the session record at creation and writes it back after every change, so the counts on
 * disk follow those in memory.
 */
#include "foundation/data/PlayerSessionManager.h"

#include "foundation/Singleton.h"
#include "foundation/data/SaveManager.h"
#include "platform/device/Device.h"

namespace kd {

void PlayerSessionManager::OnCreate() {
    // An instance that is not kept neither reads nor writes the record here.
    if (!KeepFirst(Instance, *this)) return;

    filePath = SaveManager::PathOf(PlayerSession::SaveName);
    if (SaveManager::Read(currentSession) == SaveManager::Found::Record) {
        Log::Info("Player session loaded. First Time: {}", currentSession.session.is_first_time == 1 ? "Yes" : "No");
    } else {
        // Without a readable record the defaults are written, so that a file exists from the first
        // run on.
        SaveSessionData();
    }
}

void PlayerSessionManager::MarkGameAsPlayed() {
    ++currentSession.session.has_played_game;
    currentSession.session.last_played_timestamp = int(Shared<Device>().Now().UnixSeconds());
    SaveSessionData();
}

void PlayerSessionManager::UpdateMainMenuStatus(bool isInMainMenu) {
    if (isInMainMenu) ++currentSession.session.is_in_main_menu;
    SaveSessionData();
}

void PlayerSessionManager::OnAppQuit() {
    // Menu entries are counted per run, so the count goes back to 0 before the last save.
    currentSession.session.is_in_main_menu = 0;
    SaveSessionData();
}

void PlayerSessionManager::SaveSessionData() const {
    SaveManager::SaveData(currentSession, filePath);
}

}  // namespace kd
