#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "race/Player.h"

namespace kd {

class Canvas;
class PlayersRankGameplay;
class Text;

/// The live order of the racers. A racer who finishes or is knocked out keeps that row.
class RankManager : public Component {
public:
    struct RankReference {
        std::vector<Ref<SceneObject>> playerRankUI;
        Ref<SceneObject> Main_Camera;
        Ref<Canvas> targetCanvas;
    };

    static inline Ref<RankManager> instance;
    /// How many rows the display's rank list has in a full field.
    static constexpr int ListedRows = 4;

    /// By row.
    std::vector<Sprite> RankNumber;
    GameplayData& gamePlayData = Shared<GameplayData>();
    RankReference rankReferences;
    std::vector<Ref<Text>> txtRanks;
    Color defaultColor;
    Color playerColorDark;
    std::vector<Ref<PlayersRankGameplay>> leaderBoardGameplayData;
    /// The name in first place.
    std::string winner;
    /// Row k holds position k + 1. Rows have no name until their racers have reported.
    std::vector<Player> allPlayers = std::vector<Player>(12);
    /// Which rows are frozen.
    std::vector<bool> completeStatus = std::vector<bool>(12);
    /// How many racers have finished.
    int completePlayerCounter = 0;
    OnPlayerRankChanged& onplayerRankChanged = Shared<OnPlayerRankChanged>();
    int previousCrowdStatus = -1;
    OnIntegerChanged& AmbientIntegerChanged = Shared<OnIntegerChanged>();
    /// 1-based.
    int mainPlayerRank = 12;

    /// Takes one racer's report and sorts the field again.
    void SetRank(Player report);
    /// Keeps a knocked-out racer in this row, wherever the bike slides to.
    void FreezeRow(int row) { completeStatus.at(row) = true; }

    /// 1-based; the last place for a name that has not reported yet.
    int GetPlayerRank(std::string_view name) const;
    /// 0-based; 0 for a name that has not reported yet.
    int GetRankNumber(std::string_view name) const;
    Sprite GetFlag(std::string_view name) const;
    Sprite GetRank(std::string_view name) const;
    const std::string& Winner() const { return winner; }
    const std::vector<Player>& AllPlayer() const { return allPlayers; }

    void InitializeLeaderBoardDisplayUI(int rows);
    void InitializeRankDisplayUI(int rows);
    void InitializeRankUI(int badges);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// -1 when no row holds the name.
    int RowOf(std::string_view name) const;
    int MoveToPlace(int row);
    void ShowRows(int playerRow);
    void UpdateCrowd();

    /// The rows that hold a racer, which are the first ones.
    int reported_ = 0;
};

}  // namespace kd
