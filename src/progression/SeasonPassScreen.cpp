/*
 * Carries an eight-rider knockout from the quarter-finals to a champion, with the saved bracket as
 * the shared state. Opening the panel reads the current match, deals playerNames into the
 * quarter-finals if that is the match, then shows the places and saves. The player holds the first
 * place of group A, so the play button can draw the other riders' matches by chance, save, and
 * start the player's own duel. Seeding has to come before both the showing and the drawing,
 * because it empties the later rounds.
 */
#include "progression/SeasonPassScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/SaveManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace kd {
namespace {

using enum MatchType;

// Blanks the places but keeps their number, since the bracket is read and written by fixed index.
// Clearing the vectors would make those at calls throw.
void Empty(std::vector<Team>& teams) {
    std::ranges::fill(teams, Team{});
}

/// Sends one of a quarter-final's two riders on, unless that match has been decided before.
void Decide(Group& group, int match) {
    Team& winner = group.semiFinals.at(match);
    // Match 1 is between riders 2 and 3, as the upper bound of 4 is left out, and its winner takes
    // semi-final place 1.
    if (winner.Name.empty()) winner = group.quarterFinals.at(Chance().Range(2 * match, 2 * match + 2));
}

}  // namespace

void SeasonPassScreen::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    UIStateIsActive = state == PanelUIState;
    if (!UIStateIsActive) return;

    SeasonPassMatch = seasonpassSaveStatus.CurrentMatch;
    gameplayData.NumberOfOpponents = SeasonPassMatch == QUARTER_FINAL ? Racers - 1 : 1;
    ShowTrackNames();
    // Seeding runs after 0.1 seconds and naming after 0.2, so the places are filled before they
    // are shown. Later matches skip the seeding, which would wipe the semi-finals and finals
    // already reached.
    if (SeasonPassMatch == QUARTER_FINAL) seeding_ = Invoke(&SeasonPassScreen::SetQuaterfinalNames, 0.1f);
    naming_ = Invoke(&SeasonPassScreen::SetPlayerNames, 0.2f);
}

void SeasonPassScreen::ShowSeasonPassPanel() {
    SeasonPassMatch = seasonpassSaveStatus.CurrentMatch;
    // Filled before the canvas is switched on, so that the panel does not appear with old names.
    SetPlayerNames();
    Object().Get<Canvas>().SetEnabled(true);
    Enable(true);
}

void SeasonPassScreen::ResetSeasonpassNames() {
    Log::Info(" reset ::: playerNames:::seasonpass:");
    for (Group* group : {&seasonpassSaveStatus.groupA, &seasonpassSaveStatus.groupB}) {
        for (auto* round : {&group->quarterFinals, &group->semiFinals, &group->finals}) Empty(*round);
    }
    seasonpassSaveStatus.Winner = {};
    seasonpassSaveStatus.CurrentMatch = QUARTER_FINAL;
}

bool SeasonPassScreen::RestoreNames() {
    const SeasonpassSaveStatus& bracket = seasonpassSaveStatus;
    // A bracket with a champion is over, and an empty second place means that no riders have been
    // dealt in since the last reset.
    if (bracket.CurrentMatch == CHAMPION || bracket.groupA.quarterFinals.at(1).Name.empty()) return false;
    playerNames.ResetPlayerName();
    for (const Group* group : {&bracket.groupA, &bracket.groupB}) {
        // Group A and then group B, the order in which SetQuaterfinalNames deals, so each rider
        // returns to the same place.
        for (const Team& team : group->quarterFinals) playerNames.AddPlayerName(team.Name);
    }
    // The player's place takes the current name, whatever name the bracket was saved with.
    playerNames.playerNames[0] = gameData.PlayerName;
    return true;
}

void SeasonPassScreen::GenerateNames() {
    playerNames.ResetPlayerName();
    if (SeasonPassMatch != QUARTER_FINAL) return;
    playerNames.GenerateNames();
    seeding_ = Invoke(&SeasonPassScreen::SetQuaterfinalNames, 0.1f);
}

void SeasonPassScreen::SetQuaterfinalNames() {
    Log::Info(" SetQuaterfinalNames ::: playerNames::::");
    auto name = playerNames.playerNames.begin();
    for (Group* group : {&seasonpassSaveStatus.groupA, &seasonpassSaveStatus.groupB}) {
        for (Team& team : group->quarterFinals) {
            // Names 0 to 3 go to group A and 4 to 7 to group B, so the player, name 0, meets name
            // 1 first. If the names run out, the remaining places keep what they held.
            if (name != playerNames.playerNames.end()) team.Name = *name++;
        }
        Empty(group->semiFinals);
        Empty(group->finals);
    }
}

void SeasonPassScreen::SetPlayerNames() {
    const Group &groupA = seasonpassSaveStatus.groupA, &groupB = seasonpassSaveStatus.groupB;
    ShowTrackNames();
    Log::Info("  ::: SetPlayerNames::::{}  {}", SeasonPassMatch, gameplayData.NumberOfOpponents);
    for (const Team& team : groupA.quarterFinals) Log::Info(" Team :::{}", team.Name);
    ShowTeams(GroupAText.quarterFinalsA, groupA.quarterFinals);
    ShowTeams(GroupBText.quarterFinalsA, groupB.quarterFinals);
    ShowTeams(GroupAText.semiFinalsA, groupA.semiFinals);
    ShowTeams(GroupBText.semiFinalsA, groupB.semiFinals);
    ShowFinal();

    if (SeasonPassMatch != QUARTER_FINAL) {
        // The player's semi-final rival is the winner of group A's other match, and the rival in
        // the final comes from group B. In the quarter-final, name 1 is already the right one from
        // the seeding.
        const Team& rival = SeasonPassMatch == SEMI_FINAL ? groupA.semiFinals.at(1) : groupB.finals.at(0);
        playerNames.playerNames.at(1) = rival.Name;
    }
    Data::SaveSeasonpassDataAsync();
}

void SeasonPassScreen::ShowTrackNames() {
    const TrackProfile& track = tracksDescriptions.TracksProfiles.at(gameplayData.CurrentTrack);
    RaceNumberText->text = fmt::format("RACE -{:02}", int(SeasonPassMatch));
    circuitName->text = track.TrackDescription;
    cityName->text = ToUpper(track.TrackName);
    countryName->text = track.TrackCity;
    trackImage->sprite = track.TrackImage;
}

void SeasonPassScreen::ShowTeams(const std::vector<TeamTxt>& places, const std::vector<Team>& teams) const {
    for (std::size_t i = 0; i < places.size(); ++i) {
        const std::string& name = places[i].NameText->text = teams.at(i).Name;
        const Sprite& held = name == gameData.PlayerName ? teamState.player : teamState.rival;
        // The empty name has the last word, so an open place is not drawn as the player's even if
        // PlayerName is empty too.
        places[i].TeamStateImage->sprite = name.empty() ? teamState.open : held;
    }
}

void SeasonPassScreen::ShowFinal() {
    const std::vector<Team> undecided(1);
    // Group B's finalist is drawn as soon as the semi-final starts, so both finals stay blank
    // until the player gets there. The comparison relies on MatchType running in the order of
    // play.
    const bool isKnown = SeasonPassMatch >= FINAL;
    ShowTeams(GroupAText.finalsA, isKnown ? seasonpassSaveStatus.groupA.finals : undecided);
    ShowTeams(GroupBText.finalsA, isKnown ? seasonpassSaveStatus.groupB.finals : undecided);
    finalChampionText->text = SeasonPassMatch == CHAMPION ? seasonpassSaveStatus.Winner.Name : "";
    finalChampionImage->SetActive(SeasonPassMatch == CHAMPION);
}

void SeasonPassScreen::PlaySeasonpass() {
    // A quick tap must not start a duel of nameless riders.
    if (seeding_.IsRunning()) SetQuaterfinalNames();
    if (naming_.IsRunning()) SetPlayerNames();
    // Drops the delayed calls that were just made by hand. A late seeding would empty the
    // semi-finals that DecideOtherMatches is about to fill.
    CancelInvokes();

    // Replaces the seven opponents set for the quarter-final panel, as each match is ridden one
    // against one.
    gameplayData.NumberOfOpponents = 1;
    gameplayData.gameMode = GameModes::SEASONPASS;
    gameplayData.CurrentLevel = int(SeasonPassMatch);
    Log::Info("{} ::PlaySeasonpass:: {}:: gameplayData.CurrentLevel:: {}", SeasonPassMatch,
              gameplayData.NumberOfOpponents, gameplayData.CurrentLevel);
    DecideOtherMatches();
    ShowFinal();
    // Comes before the save of gameData, so that the raised cup is stored with it.
    if (SeasonPassMatch == CHAMPION) RaiseCup();
    Data::SaveSeasonpassDataAsync();
    SaveManager::SaveData(gameData);

    if (isGameplay) {
        Object().Get<Canvas>().SetEnabled(false);
    } else {
        MainMenuUIHandler::Instance->LaunchRace(*this);
    }
}

// Group A's first match is the player's own and is left out here. Decide keeps a winner it finds,
// so starting the quarter-final again does not change who else went through.
void SeasonPassScreen::DecideOtherMatches() {
    Group &groupA = seasonpassSaveStatus.groupA, &groupB = seasonpassSaveStatus.groupB;
    if (SeasonPassMatch == QUARTER_FINAL) {
        Decide(groupA, 1);
        Decide(groupB, 0);
        Decide(groupB, 1);
    } else if (SeasonPassMatch == SEMI_FINAL) {
        // Both riders to pick from were settled when the quarter-final started.
        groupB.finals.at(0) = Chance().Pick(groupB.semiFinals);
    }
}

void SeasonPassScreen::RaiseCup() {
    // World is the highest cup and stays as it is.
    if (gameData.currentCup < CategoryClass::World) gameData.currentCup = CategoryClass(int(gameData.currentCup) + 1);
    // This keeps a second title in the same cup from raising it again, and gives the last licence, which has no cup.
    gameData.SetCupsStatus();
    // Read after SetCupsStatus, which may have changed the licence.
    gameplayData.currentLicense = License(Data::gameSaveData.licenseCategory);
}

void SeasonPassScreen::SeasonPassEventSetting() {
    const GameSaveData& saved = Data::gameSaveData;
    // A list of opponents that is already saved is left alone, so only the first call in an event
    // sets up the seven.
    if (saved.isSeasonPassEvent && saved.seasonPassSavedData.opponents.empty()) Data::SeasonPassSettings(Racers - 1);
}

}  // namespace kd
