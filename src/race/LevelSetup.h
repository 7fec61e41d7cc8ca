#pragma once

#include "foundation/data/GameEnums.h"
#include "foundation/data/LevelObjective.h"

// The steps by which the menu and the race's own navigation write a level into GameplayData.

namespace kd {

struct CarrierData;
struct levelData;

/// Knockout, championship, elimination and season pass: the races that belong to no cup.
bool IsEventMode(GameModes mode);
/// What the race's panels call it: `cupName`, unless it is a quick race, which belongs to no cup.
std::string RaceHeading(std::string cupName);
/// The cup of a career level; None beyond the last.
CategoryClass CupOfLevel(int level);
/// The current level's number within its cup or its series, from 1.
int CircuitNumber();

/// Resets the current objectives and replaces them.
void SetObjectives(const LevelObjectives& objectives);
/// Track, direction, conditions, laps, opponents, position and objectives; a start on the line and no time limit.
void SetUpLevel(const levelData& level);

// Each takes a 0-based level of its table, and adds the mode's level count and rewards. None writes CurrentLevel.
void SetUpCareerLevel(int index);
void SetUpEliminationLevel(int index);
void SetUpChampionshipLevel(int index);

/// A one-lap duel of the season pass, on a track drawn from the first `trackCount`.
void SetUpDuel(int trackCount, const LevelObjectives& objectives);
/// To be home before the one opponent.
LevelObjectives DuelObjectives();

// The single races, which draw their track and conditions. Each is level 0 of its mode.
void SetUpKnockout();
void SetUpQuickRace();

/// A level of the older mode list's tables, which name no objectives.
void SetUpOlderLevel(const CarrierData& level);
/// Makes GameplayData's mode of the older list the selected one, and reports it.
void SelectOlderMode();

}  // namespace kd
