/*
 * Fills the result tables from the ranking and from the saved championship rounds. The race tables
 * share one routine that copies a racer into a row each frame, and each subclass decides what a
 * row says. The standings instead merge the rounds by name, sort them and number the rows by
 * position. CalculateAggregate has to run before the standings are shown, because opening that
 * table does not compute them.
 */
#include "race_ui/results/Leaderboard.h"

#include "race/RaceManager.h"
#include "race/RankManager.h"

namespace kd {

int Leaderboard::SpawnItemsCount() const {
    // With fewer racers than maxItemToShow, no empty rows are spawned.
    return std::min(maxItemToShow, RaceManager::instance->playerCounter);
}

void Leaderboard::SpawnLeaderboardUI() {
    leaderBoardData.resize(SpawnItemsCount());
    for (auto& row : leaderBoardData) {
        row = Instantiate(leaderboardUIPrefab, *leaderboardParent).FindInChildren<PlayerRankUI>(true);
    }
    isSpawned = true;
}

void Leaderboard::MarkRow(PlayerRankUI& row, bool isPlayer) const {
    row.UpdateBackGroundImage(isPlayer ? playerBg : defaultBg);
    row.UpdateColor(isPlayer ? playerColor : defaultColor);
}

void RaceLeaderboard::Initialize_RanksUI() {
    // Also keeps a second Fill routine from starting on the same rows.
    if (isSpawned) return;
    Log::Info(":::::::: {} :::::::: ", TableName());
    SpawnLeaderboardUI();
    Run(Fill());
}

Routine RaceLeaderboard::Fill() {
    // The body runs at least once, so a table that does not repeat is still filled. Five rows take
    // six frame ends a pass, one before the first row and one after each.
    do {
        co_await EndOfFrame();
        const auto& racers = RankManager::instance->allPlayers;
        // Both sizes are read again for each row, since the ranking may change between frames.
        for (std::size_t i = 0; i < std::min(leaderBoardData.size(), racers.size()); ++i) {
            FillRow(*leaderBoardData[i], racers[i]);
            co_await EndOfFrame();
        }
    } while (Repeats());
}

void DisplayLeaderboard::FillRow(PlayerRankUI& row, const Player& racer) const {
    // In knockout the time shows even for a rider who has not finished. In other modes an
    // unfinished rider gets dashes, except the player in elimination, who is marked as eliminated
    // and whose row keeps the default look.
    const bool hasTime = racer.RaceCompleted || gameplayData.gameMode == GameModes::KNOCKOUT;
    std::string time = "--:--";
    if (hasTime) {
        time = TimerCounter::ConvertAndDisplayTime(racer.LapsTime);
    } else if (IsPlayer(racer.Name) && gameplayData.gameMode == GameModes::ELIMINATION) {
        time = "Eliminated";
    }
    row.DisplayRank(racer.Name, time, racer.Rank, racer.MyFlag.FlagSprite);
    MarkRow(row, hasTime && IsPlayer(racer.Name));
}

void DisplayChampionLeaderboard::FillRow(PlayerRankUI& row, const Player& racer) const {
    row.DisplayRank(racer.Name, racer.Rank, racer.MyFlag.FlagSprite,
                    championLevelSaveStatus.GetPlayerAggregate(racer.Name));
    MarkRow(row, racer.RaceCompleted && IsPlayer(racer.Name));
}

void DisplayEliminationLeaderboard::FillRow(PlayerRankUI& row, const Player& racer) const {
    row.DisplayRank(racer.Name, TimerCounter::ConvertAndDisplayTime(racer.LapsTime), racer.Rank,
                    racer.MyFlag.FlagSprite, GetStatus(racer.Rank));
    MarkRow(row, IsPlayer(racer.Name));
}

std::string DisplayEliminationLeaderboard::GetStatus(int rank) const {
    constexpr int FinalRound = 3;
    // With PositionToAchive at 3, rank 4 is eliminated and rank 3 qualifies. Only rank 1 from the
    // final round on is the winner.
    if (gameplayData.PositionToAchive < float(rank)) return "Eliminated";
    return rank <= 1 && gameplayData.CurrentLevel >= FinalRound ? "Winner" : "Qualified";
}

void DisplayEliminationLeaderboard::AssignEliminationPlayerNames(int index, std::string name) {
    auto& roster = eliminationLevelSaveStatus.eliminationLevels.at(gameplayData.CurrentLevel).playersAggregates;
    roster.at(index).PlayerName = std::move(name);
}

void DisplayStandingLeaderboard::CalculateAggregate() {
    ChampionAggregate();
    // The sort is stable, so racers level on points stay in the order in which the rounds first
    // named them.
    std::ranges::stable_sort(allPlayersAggregate, std::greater{}, &PlayersAggregate::AggregatePoints);
    Log::Info("playerRank :: {}", playerRank);
    // The place is an index into the sorted list, so it can only be looked up after the sort.
    FindPlayerRank();
}

void DisplayStandingLeaderboard::ChampionAggregate() {
    allPlayersAggregate.clear();
    for (const ChampionLevel& level : championLevelSaveStatus.championLevels) {
        for (const PlayersAggregate& entry : level.playersAggregates) {
            Log::Info("_playersAggregate : {}    {}", entry.AggregatePoints, entry.PlayerName);
            const auto known = std::ranges::find(allPlayersAggregate, entry.PlayerName, &PlayersAggregate::PlayerName);
            // A name's first entry is copied whole, and later rounds only pass their points to it,
            // which leaves one row for each name.
            if (known == allPlayersAggregate.end()) {
                allPlayersAggregate.push_back(entry);
            } else {
                known->UpdateAggregatePoints(entry.AggregatePoints);
            }
        }
    }
}

void DisplayStandingLeaderboard::FindPlayerRank() {
    const auto player = std::ranges::find(allPlayersAggregate, gameplayData.PlayerName, &PlayersAggregate::PlayerName);
    // A player who is not in the list gets the list's size: with four entries playerRank is 4 and
    // GetPlayerRank gives 5.
    playerRank = int(player - allPlayersAggregate.begin());
}

void DisplayStandingLeaderboard::Initialize_RanksUI() {
    if (!isSpawned) {
        Object().Child(0).SetActive(true);
        SpawnLeaderboardUI();
    }
    // Runs on every opening, not just the first, so the spawned rows pick up totals that have
    // changed since.
    Invoke(&DisplayStandingLeaderboard::DispalyLeaderboardData, 0.1f);
}

void DisplayStandingLeaderboard::DispalyLeaderboardData() {
    for (std::size_t i = 0; i < std::min(leaderBoardData.size(), allPlayersAggregate.size()); ++i) {
        // The binding goes by declaration order, so PlayersAggregate must keep the points before
        // the name.
        const auto& [points, name] = allPlayersAggregate[i];
        leaderBoardData[i]->DisplayRank(name, int(i) + 1, RankManager::instance->GetFlag(name), points);
        MarkRow(*leaderBoardData[i], IsPlayer(name));
    }
}

void DisplayStandingLeaderboard::AddPoints(const PlayersAggregate& racer, int index) {
    allPlayersAggregate.at(index).UpdateAggregatePoints(racer.AggregatePoints);
}

void DisplayStandingLeaderboard::AddAggPoints(const PlayersAggregate& racer, int index) {
    // This checks the index with at(), which throws when it is out of range, before the unchecked
    // accesses below.
    AddPoints(racer, index);
    if (allPlayersAggregate[index].PlayerName.empty()) allPlayersAggregate[index].PlayerName = racer.PlayerName;
}

void DisplayPlayerRanks::ShowPlayerRank() {
    // Before the start nobody has reported, and the player is last on the grid.
    const int place = RankManager::instance->GetPlayerRank(gameplayData.PlayerName) - 1;
    playerRanks.ShowPlayerRank(place);
    Log::Info("playerRanks.ShowPlayerRank Disable : {}", place);
}

}  // namespace kd
