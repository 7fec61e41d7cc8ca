/*
 * Fits loaded series and season records to the shape of a new player's, so that a save with fewer
 * levels or racers can still be indexed like the current data. It also looks up a racer's points
 * in the level being played.
 */
#include "foundation/data/SeriesStatus.h"

#include "foundation/data/Checks.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Run.h"

namespace kd {
namespace {

/// A series that is under way stands at one of its levels.
template <class Status>
void FitSeries(Status& status, std::vector<ChampionLevel>& levels, const std::vector<ChampionLevel>& model) {
    // The levels have to be padded first, because the loop indexes them up to the size of the
    // model.
    PadFrom(levels, model);
    for (std::size_t i = 0; i < model.size(); ++i) PadFrom(levels[i].playersAggregates, model[i].playersAggregates);
    // With 10 levels in the model, 14 becomes 10, and 0 becomes 1 if the mode is unlocked but
    // stays 0 if it is not.
    status.TotalLevelsUnlocked = Clamp(status.TotalLevelsUnlocked, status.IsModeUnlocked ? 1 : 0, int(model.size()));
}

void FitGroup(Group& group, const Group& model) {
    PadFrom(group.quarterFinals, model.quarterFinals);
    PadFrom(group.semiFinals, model.semiFinals);
    PadFrom(group.finals, model.finals);
}

}  // namespace

int ChampionLevelSaveStatus::GetPlayerAggregate(std::string_view name) const {
    const auto& racers = championLevels.at(Shared<GameplayData>().CurrentLevel).playersAggregates;
    const auto racer = std::ranges::find(racers, name, &PlayersAggregate::PlayerName);
    // A name without a row counts as 0 points, whereas a CurrentLevel outside the list makes `at`
    // throw.
    return racer == racers.end() ? 0 : racer->AggregatePoints;
}

void ChampionLevelSaveStatus::BringIntoRange(const ChampionLevelSaveStatus& newPlayer) {
    FitSeries(*this, championLevels, newPlayer.championLevels);
}

void EliminationLevelSaveStatus::BringIntoRange(const EliminationLevelSaveStatus& newPlayer) {
    FitSeries(*this, eliminationLevels, newPlayer.eliminationLevels);
}

void SeasonpassSaveStatus::BringIntoRange(const SeasonpassSaveStatus& newPlayer) {
    FitGroup(groupA, newPlayer.groupA);
    FitGroup(groupB, newPlayer.groupB);
    // A number read from a file may match no declared match, and then the new player's is used.
    if (!IsDeclared(CurrentMatch)) CurrentMatch = newPlayer.CurrentMatch;
}

}  // namespace kd
