#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelObjective.h"
#include "foundation/data/PlayerNames.h"
#include "foundation/data/SeriesStatus.h"
#include "foundation/data/TracksDescriptions.h"

namespace kd {

class Image;

/// The season pass's bracket: shows it, draws the computer riders' results, starts the next duel and gives the
/// champion the next cup. The player's own wins are written by the race's results.
class SeasonPassScreen : public UIBase {
public:
    static constexpr int Racers = 8;

    struct TeamTxt {
        Ref<Text> NameText;
        Ref<Image> TeamStateImage;
    };
    struct GroupText {
        std::vector<TeamTxt> quarterFinalsA, semiFinalsA, finalsA;
    };
    /// The ground of a place in the bracket, by who holds it.
    struct TeamState {
        Sprite open, rival, player;
    };

    GameplayData& gameplayData = Shared<GameplayData>();
    PlayerNames& playerNames = Shared<PlayerNames>();
    SeasonpassSaveStatus& seasonpassSaveStatus = Shared<SeasonpassSaveStatus>();
    TracksDescriptions& tracksDescriptions = Shared<TracksDescriptions>();

    /// It is a panel of the race scene, and not the menu's screen.
    bool isGameplay = false;
    LevelObjectives levelObjectives;
    /// The match on show.
    MatchType SeasonPassMatch = MatchType::QUARTER_FINAL;

    GroupText GroupAText, GroupBText;
    TeamState teamState;
    /// Shown once there is a champion.
    Ref<SceneObject> finalChampionImage;
    Ref<Text> finalChampionText, RaceNumberText, circuitName, cityName, countryName;
    Ref<Image> trackImage;

    void HandleGameStateChanged(GameState state) override;
    void ShowSeasonPassPanel();
    /// The play button.
    void PlaySeasonpass();

    void ResetSeasonpassNames();
    /// Makes the saved bracket's riders the racers again. False when it holds no event that can go on.
    bool RestoreNames();
    void GenerateNames();
    void SetQuaterfinalNames();
    void SetPlayerNames();
    void ShowTrackNames();
    void SeasonPassEventSetting();

private:
    void ShowTeams(const std::vector<TeamTxt>& places, const std::vector<Team>& teams) const;
    void ShowFinal();
    void DecideOtherMatches();
    void RaiseCup();

    // The names come in a moment after the screen opens.
    Task seeding_, naming_;
};

}  // namespace kd
