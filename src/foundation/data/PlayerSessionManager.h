#pragma once

#include "platform/scene/Component.h"

namespace kd {

struct Session {
    int is_first_time = 0;
    /// Menu entries during this run.
    int is_in_main_menu = 0;
    /// Races started, ever.
    int has_played_game = 0;
    int last_played_timestamp = 0;  // Unix seconds

    KD_FIELDS(is_first_time, is_in_main_menu, has_played_game, last_played_timestamp)
};

struct PlayerSession {
    static constexpr const char* SaveName = "player_session_android";

    Session session;

    KD_FIELDS(session)
};

/// Counts menu entries and races, by which the menu decides when to offer the daily reward. Every change is written.
class PlayerSessionManager : public Component {
public:
    static inline Ref<PlayerSessionManager> Instance;

    std::filesystem::path filePath;
    PlayerSession currentSession;

    void MarkGameAsPlayed();
    void UpdateMainMenuStatus(bool isInMainMenu);
    void SaveSessionData() const;
    const PlayerSession& GetSessionData() const { return currentSession; }

private:
    void OnCreate() override;
    void OnAppQuit() override;
};

}  // namespace kd
