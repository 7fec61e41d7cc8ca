/*
 * Keeps the racers sorted as their reports come in, one at a time. SetRank finds or adds the
 * racer's row, moves it past its neighbours, then renumbers the field and refreshes the list, the
 * player's rank and the crowd. The rows below reported_ hold racers. allPlayers and completeStatus
 * share one row index, and sorting steps over a frozen row instead of moving it.
 */
#include "race/RankManager.h"

#include "platform/ui/Text.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/results/PlayerRankUI.h"

namespace kd {
namespace {

/// The end of a lap and the start of the next share a progress value, so the lap comes before the distance.
bool IsAhead(const Player& a, const Player& b) {
    if (a.ActiveWaypointIndex != b.ActiveWaypointIndex) return a.ActiveWaypointIndex > b.ActiveWaypointIndex;
    // With 21 waypoints, point 20 of lap 1 and point 0 of lap 2 both report 20; the later lap is
    // ahead.
    if (a.CurrentLap != b.CurrentLap) return a.CurrentLap > b.CurrentLap;
    // Strict, so equal racers do not swap.
    return a.DistanceToWaypoint < b.DistanceToWaypoint;
}

int CrowdLevel(int position, int opponents) {
    // In a duel both places are within the first three, so the general rule would give 2
    // throughout.
    if (opponents <= 1) return position == 1 ? 2 : 1;
    return position <= 3 ? 2 : (position <= 8 ? 1 : 3);
}

}  // namespace

void RankManager::OnStart() {
    mainPlayerRank = gamePlayData.NumberOfOpponents + 1;
    allPlayers.assign(mainPlayerRank, {});
    completeStatus.assign(mainPlayerRank, false);
}

void RankManager::SetRank(Player report) {
    int row = RowOf(report.Name);
    if (row < 0) row = reported_++;
    // A report for a frozen row is dropped, and at() throws when more racers report than there are
    // rows.
    if (completeStatus.at(row)) return;

    allPlayers[row] = std::move(report);
    row = MoveToPlace(row);
    if (allPlayers[row].RaceCompleted) {
        FreezeRow(row);
        ++completePlayerCounter;
    }
    // A swap carries the old Rank along with the racer, so the reported rows are numbered afresh.
    for (int i = 0; i < reported_; ++i) allPlayers[i].Rank = i + 1;
    winner = allPlayers[0].Name;

    const int playerRow = RowOf(gamePlayData.PlayerName);
    ShowRows(playerRow);
    if (playerRow < 0) return;
    mainPlayerRank = playerRow + 1;
    onplayerRankChanged.GameEvent.Raise(mainPlayerRank);
    UpdateCrowd();
}

// The other running rows are in order already, so the one that changed only has to pass its neighbours.
int RankManager::MoveToPlace(int row) {
    for (const int step : {-1, 1}) {
        for (int other = row + step; other >= 0 && other < reported_; other += step) {
            if (completeStatus[other]) continue;
            // Tests the lower row against the upper one in both directions. With row 1 frozen, a
            // racer in row 2 who is ahead of row 0 swaps with it directly.
            if (!IsAhead(allPlayers[std::max(row, other)], allPlayers[std::min(row, other)])) break;
            std::swap(allPlayers[row], allPlayers[other]);
            row = other;
        }
    }
    return row;
}

void RankManager::ShowRows(int playerRow) {
    const auto show = [&](int widget, int row) {
        if (widget >= int(leaderBoardGameplayData.size()) || !leaderBoardGameplayData[widget]) return;
        const Player& racer = allPlayers[row];
        leaderBoardGameplayData[widget]->DisplayRank(racer.Name, row + 1, racer.MyFlag.FlagSprite);
        leaderBoardGameplayData[widget]->UpdateColor(row == playerRow ? playerColorDark : defaultColor);
    };
    for (int row = 0; row < std::min(reported_, ListedRows); ++row) {
        // A player in row 6 takes the fourth line, shown as place 7 below the first three.
        const bool standsInForPlayer = row == ListedRows - 1 && playerRow >= ListedRows;
        show(row, standsInForPlayer ? playerRow : row);
    }
}

void RankManager::UpdateCrowd() {
    const int level = CrowdLevel(mainPlayerRank, gamePlayData.NumberOfOpponents);
    // previousCrowdStatus starts at -1, which no level equals, so the first call raises the event.
    if (std::exchange(previousCrowdStatus, level) != level) AmbientIntegerChanged.InvokeEvent(level);
}

int RankManager::RowOf(std::string_view name) const {
    for (int row = 0; row < reported_; ++row) {
        if (allPlayers[row].Name == name) return row;
    }
    return -1;
}

int RankManager::GetPlayerRank(std::string_view name) const {
    const int row = RowOf(name);
    return row < 0 ? int(allPlayers.size()) : row + 1;
}

int RankManager::GetRankNumber(std::string_view name) const {
    // RowOf's -1 becomes 0, so an unknown name reads like the leader, in GetFlag too.
    return std::max(0, RowOf(name));
}

Sprite RankManager::GetFlag(std::string_view name) const {
    return allPlayers[GetRankNumber(name)].MyFlag.FlagSprite;
}

Sprite RankManager::GetRank(std::string_view name) const {
    const int row = RowOf(name);
    return RankNumber.at(row < 0 ? 1 : row);
}

void RankManager::InitializeLeaderBoardDisplayUI(int rows) {
    // The display's instance must be set before this and the two methods below are called.
    GameplayUIDisplay& display = *GameplayUIDisplay::instance;
    leaderBoardGameplayData.resize(rows);
    for (auto& widget : leaderBoardGameplayData) widget = display.SpawnLeaderBoardUI();
    display.EnableGridLayout();
}

void RankManager::InitializeRankDisplayUI(int rows) {
    txtRanks.resize(rows);
    for (auto& text : txtRanks) text = GameplayUIDisplay::instance->SpawnPlayerRank();
}

void RankManager::InitializeRankUI(int badges) {
    rankReferences.playerRankUI.resize(badges);
    for (auto& badge : rankReferences.playerRankUI) badge = GameplayUIDisplay::instance->SpawnPlayerRankUI();
}

}  // namespace kd
