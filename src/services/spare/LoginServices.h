/*
 * Forwards each button press to GameplayServiceManager::instance, which has to exist by then. The
 * two posting buttons differ only in their board and input field, and share Post for the parsing.
 */
#pragma once

#include "services/GameplayServiceManager.h"

namespace kd {

// A declaration is enough here, since the field's value is read only in the .cpp.
class InputField;

/// The buttons of a test panel for the game services.
class LoginServices : public Component {
public:
    Ref<InputField> xpInput, distanceInput;

    void Login() { GameplayServiceManager::instance->InitializeLoginAsync(); }
    void Leaderboard_XP() { GameplayServiceManager::instance->ShowLeaderboard(LeaderboardID::XPLeaderboard); }
    void Leaderboard_Distance() {
        GameplayServiceManager::instance->ShowLeaderboard(LeaderboardID::DistanceLeaderboard);
    }
    void Post_XP() { Post(LeaderboardID::XPLeaderboard, *xpInput); }
    void Post_Distance() { Post(LeaderboardID::DistanceLeaderboard, *distanceInput); }

private:
    static void Post(LeaderboardID board, const InputField& input);
};

}  // namespace kd
