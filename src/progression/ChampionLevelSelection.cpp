/*
 * Fills the list for a series of rounds, which the derived class supplies through Round().
 * SetCurrentLevelStats prepares the whole screen, and the button handlers then choose or start a
 * round.
 */
#include "progression/ChampionLevelSelection.h"

#include "platform/ui/Text.h"

namespace kd {

void SeriesLevelList::SetCurrentLevelStats(int level) {
    ShowCard(Round(level));
    for (const auto& label : {levelStatsTexts.ObjectiveTxt, levelStatsTexts.trackTitleTxt}) {
        label->text = ToUpper(label->text);
    }
    SetLevelsButtons(gameData.CurrentGameModeStats->TotalLevelUnlocked);
    RecordObjective(selectedId);
    ShowFuelPrice();
    Enable(true);
}

void SeriesLevelList::SelectLevel(int id) {
    ChooseButton(id);
    RecordObjective(id);
    PlayButtonClickForward();
}

// Copies the round's objective into the current mode's stats. An id outside either list is logged
// and changes nothing.
void SeriesLevelList::RecordObjective(int id) {
    try {
        gameData.CurrentGameModeStats->levels.at(id).objective = Round(id).objective;
    } catch (const std::out_of_range& error) {
        Log::Error("Error! {}", error.what());
    }
}

void SeriesLevelList::LoadSelectedLevel() {
    PlayLevel(selectedId);
    PlayButtonClickForward();
}

}  // namespace kd
