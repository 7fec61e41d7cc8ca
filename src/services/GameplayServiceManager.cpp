/*
 * Signs the player in to the platform's game services and posts scores to two leaderboards.
 * Signing in is a chain: activate, wait, authenticate, then request server access, whose answer
 * fills in serverAuthCode and userName. It runs at start and can be repeated through
 * InitializeLoginAsync.
 */
#include "services/GameplayServiceManager.h"

#include "foundation/data/Data.h"
#include "platform/device/Device.h"
#include "platform/online/OnlineServices.h"

namespace kd {
namespace {

constexpr float SignInDelay = 1;  // seconds

GameServices& Platform() {
    return *Shared<OnlineServices>().gameServices;
}

}  // namespace

void GameplayServiceManager::OnStart() {
    // Here the newest instance wins: the older component is destroyed and this one takes its
    // place, unlike AdManager, which keeps the first.
    if (instance && instance != this) instance->DestroyComponent();
    instance = this;
    isGameServiceInitialized = false;
    Log::Info("Start of the method");
    Run(SignIn());
}

void GameplayServiceManager::InitializeLoginAsync() {
    Log::Info("InitializeLoginAsync");
    Run(SignIn());
}

Routine GameplayServiceManager::SignIn() {
    Platform().Activate();
    co_await RealSeconds(SignInDelay);
    Log::Info("Authenticating..........");
    Platform().Authenticate({*this, &GameplayServiceManager::HandleAuthentication});
    Log::Info("After the async operation");
}

void GameplayServiceManager::HandleAuthentication(SignInStatus status) {
    // Follows the latest answer, so a repeated sign-in that fails sets it back to false.
    isGameServiceInitialized = status == SignInStatus::Success;
    if (!isGameServiceInitialized) {
        signInError = NameOf(status);
        return Log::Info("Signing in to the game services failed: {}", signInError);
    }
    Log::Info("Signed in to the game services");
    // The display name is read only once the server code arrives; until then userName keeps its
    // old value, even though isGameServiceInitialized is already true.
    const auto granted = [this](std::string code) {
        serverAuthCode = std::move(code);
        userName = Platform().DisplayName();
        Log::Info("Login In userName :{}", userName);
    };
    Platform().RequestServerAccess(true, {*this, granted});
}

std::string GameplayServiceManager::GetId(LeaderboardID board) {
    // The ids come from the configuration. Any board other than XPLeaderboard gets the distance
    // id, so a new board needs a case here.
    return Shared<Config>().Get<std::string>(board == LeaderboardID::XPLeaderboard ? "leaderboards.xp"
                                                                                   : "leaderboards.distance");
}

void GameplayServiceManager::PostOnLeaderBoard(LeaderboardID board, std::int64_t value) {
    const auto answered = [value](bool reported) {
        Log::Info("{}{}", reported ? "Successfully reported  " : "*** Failed to report ", value);
    };
    Platform().ReportScore(GetId(board), value, {*this, answered});
}

void GameplayServiceManager::PostSavedScores() {
    if (!instance) return;
    instance->PostOnLeaderBoard(LeaderboardID::XPLeaderboard, Data::gameSaveData.xP);
    // Scores are whole numbers, so the distance is rounded, not cut off: 1234.6 is posted as 1235.
    instance->PostOnLeaderBoard(LeaderboardID::DistanceLeaderboard, std::llrint(Data::gameSaveData.drivenDistance));
}

void GameplayServiceManager::ShowLeaderboard(LeaderboardID board) {
    Platform().ShowLeaderboard(GetId(board));
}

}  // namespace kd
