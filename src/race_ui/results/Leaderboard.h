#pragma once

#include "foundation/data/GameplayData.h"
#include "foundation/data/SeriesStatus.h"
#include "race_ui/PlayerRank.h"
#include "race_ui/results/PlayerRankUI.h"

namespace kd {

struct Player;

/// A table of racers, whose rows are spawned once.
class Leaderboard : public Component {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    int maxItemToShow = 5;
    /// Carries a PlayerRankUI.
    Template leaderboardUIPrefab;
    Ref<SceneObject> leaderboardParent;
    std::vector<Ref<PlayerRankUI>> leaderBoardData;
    bool isSpawned = false;
    Color defaultColor, playerColor;
    Sprite defaultBg, playerBg;

    virtual void Initialize_RanksUI() = 0;

protected:
    int SpawnItemsCount() const;
    void SpawnLeaderboardUI();
    void MarkRow(PlayerRankUI& row, bool isPlayer) const;
    bool IsPlayer(const std::string& name) const { return name == gameplayData.PlayerName; }
};

/// A table of the ranking's rows, which it fills one a frame.
class RaceLeaderboard : public Leaderboard {
public:
    void Initialize_RanksUI() override;

private:
    /// For the log.
    virtual std::string_view TableName() const = 0;
    virtual void FillRow(PlayerRankUI& row, const Player& racer) const = 0;
    /// Whether the table keeps following the riders who are still finishing.
    virtual bool Repeats() const { return false; }

    Routine Fill();
};

/// The race's finishing times.
class DisplayLeaderboard : public RaceLeaderboard {
    std::string_view TableName() const override { return "DisplayLeaderboard"; }
    void FillRow(PlayerRankUI& row, const Player& racer) const override;
    bool Repeats() const override { return gameplayData.gameMode != GameModes::ELIMINATION; }
};

/// The points of one round of the championship.
class DisplayChampionLeaderboard : public RaceLeaderboard {
public:
    ChampionLevelSaveStatus& championLevelSaveStatus = Shared<ChampionLevelSaveStatus>();

private:
    std::string_view TableName() const override { return "DisplayChampionLeaderboard"; }
    void FillRow(PlayerRankUI& row, const Player& racer) const override;
};

/// Who goes on to the next round of the elimination series.
class DisplayEliminationLeaderboard : public RaceLeaderboard {
public:
    EliminationLevelSaveStatus& eliminationLevelSaveStatus = Shared<EliminationLevelSaveStatus>();

    std::string GetStatus(int rank) const;
    /// Enters a racer in the current round's saved roster.
    void AssignEliminationPlayerNames(int index, std::string name);

private:
    std::string_view TableName() const override { return "DisplayEliminationLeaderboard"; }
    void FillRow(PlayerRankUI& row, const Player& racer) const override;
};

/// The championship's points summed over all its rounds. The table is this object's first child.
class DisplayStandingLeaderboard : public Leaderboard {
public:
    ChampionLevelSaveStatus& championLevelSaveStatus = Shared<ChampionLevelSaveStatus>();
    /// The leader first.
    std::vector<PlayersAggregate> allPlayersAggregate;
    /// 0-based.
    int playerRank = 0;

    void CalculateAggregate();
    int GetPlayerRank() const { return playerRank + 1; }
    void Initialize_RanksUI() override;
    void DispalyLeaderboardData();

    void AddPoints(const PlayersAggregate& racer, int index);
    /// Also takes the racer's name for an entry that has none.
    void AddAggPoints(const PlayersAggregate& racer, int index);

private:
    void ChampionAggregate();
    void FindPlayerRank();
};

/// The player's own place, as digits.
class DisplayPlayerRanks : public Component {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    PlayerRank playerRanks;

    void Initialize_RanksUI() { ShowPlayerRank(); }
    void ShowPlayerRank();
};

}  // namespace kd
