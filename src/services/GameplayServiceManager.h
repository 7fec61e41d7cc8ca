#pragma once

#include "platform/online/PlayerServices.h"
#include "platform/scene/Component.h"

namespace kd {

KD_ENUM(LeaderboardID, XPLeaderboard = 0, DistanceLeaderboard = 1);

/// Signs the player in to the game services, and posts to and opens the two leaderboards.
class GameplayServiceManager : public Component {
public:
    static inline Ref<GameplayServiceManager> instance;

    bool isGameServiceInitialized = false;
    /// Empty unless the account has a name of its own.
    std::string userName;
    /// Empty until the country has been looked up.
    std::string CountryName;

    /// Posts the saved experience and driven distance. Does nothing while there is no instance.
    static void PostSavedScores();

    static std::string GetId(LeaderboardID board);
    void PostOnLeaderBoard(LeaderboardID board, std::int64_t value);
    void ShowLeaderboard(LeaderboardID board);
    void InitializeLoginAsync();

private:
    void OnStart() override;
    Routine SignIn();
    void HandleAuthentication(SignInStatus status);

    std::string serverAuthCode;
    std::string signInError;
};

}  // namespace kd
