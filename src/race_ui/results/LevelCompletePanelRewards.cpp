/*
 * Fills in the reward step of a passed race and pays what falls due there.
 * SetRewardedAdBasedOnPosition writes the common labels, then takes one of two paths: the career
 * path displays amounts already held in gameplayData, while the event path may also move a
 * championship, elimination or season pass on, save it and pay a prize through Award. Award
 * overwrites gameplayData.coinsReward, and the video bonus is later worked out from that field, so
 * the reward step has to come before DoubleLevelRewards.
 */
#include "foundation/GameStateController.h"
#include "foundation/data/Data.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/Leaderboard.h"
#include "race_ui/results/LevelCompletePanel.h"

namespace kd {
namespace {

using Prize = LevelCompletePanel::Prize;

/// For a series' first, second and third place, and for every other.
constexpr std::array<Prize, 4> SeriesPrizes{{{5000, 2}, {3000, 3}, {2000, 4}, {1500, 5}}};
constexpr Prize RoundPrize{1500, 5};
constexpr int BestNeedleFactor = 2;

// The place counts from zero and is pulled into the table: 6 gives the last entry, 1500 coins, and
// -1 gives the first, 5000.
Prize SeriesPrize(int place) {
    return SeriesPrizes[Clamp(place, 0, int(SeriesPrizes.size()) - 1)];
}

}  // namespace

void LevelCompletePanel::SetRewardedAdBasedOnPosition() {
    xpsInLevel->text = FormatGrouped(RaceExperience());
    objectiveDescription->text = LevelObjectiveText();
    const bool isAchieved =
        GameManager::currentLevelObjectiveStatus || Shared<GameObjectives>().IsObjectivesCompleted();
    objectiveStatusImg->sprite = isAchieved ? statusComplete : statusIncomplete;
    // A default for modes that make no award of their own; Award replaces it with the prize's
    // factor.
    ShowMultiplier(BestNeedleFactor);

    if (gameplayData.gameMode == GameModes::CAMPAIGN) {
        ShowCareerReward();
    } else {
        ShowEventReward();
    }
    // Decided last, because HasVideoBonus reads the coins and the championship progress that the
    // branches above may have changed.
    btn2xReward->SetActive(HasVideoBonus());
}

void LevelCompletePanel::ShowCareerReward() {
    // A replay prints its coins without digit grouping and shows zero passes, whatever
    // tournamentPassesReward holds.
    const bool isReplay = RaceManager::instance->isObjectiveAlreadyCompleted;
    Log::Info("RaceManager.instance.isObjectiveAlreadyCompleted:{}", isReplay);
    if (isReplay) Log::Info("levelRewardText::::::::::");

    const auto figure = [isReplay](int coins) { return isReplay ? std::to_string(coins) : FormatGrouped(coins); };
    ShowCoins(figure(gameplayData.coinsReward));
    reward2x->text = figure(2 * gameplayData.coinsReward);
    passesText->text = tournamentPassesRewarded->text = tournamentPassesEarned->text =
        std::to_string(isReplay ? 0 : gameplayData.tournamentPassesReward);
}

void LevelCompletePanel::ShowEventReward() {
    const GameModes mode = gameplayData.gameMode;
    Log::Info("gameplayData.gameMode::::Complete::::::{}", mode);
    // A first figure for the labels; where the series pays a prize, Award writes over it.
    const int coins = IsWonRaceOnShow() ? gameplayData.coinsReward : 0;
    ShowCoins(FormatGrouped(coins));
    reward2x->text = FormatGrouped(2 * coins);
    passesText->Object().Parent()->SetActive(false);
    tournamentPassesRewarded->Object().Parent()->SetActive(false);
    tournamentPassesEarned->text = "0";

    if (mode == GameModes::CHAMPIONSHIP) {
        AdvanceChampionship();
    } else if (mode == GameModes::ELIMINATION) {
        AdvanceElimination();
    } else if (mode == GameModes::SEASONPASS) {
        AdvanceSeasonPass();
    } else {
        // Modes without a series here leave before the buttons are switched, so their restart
        // button stays as it was.
        return;
    }
    // A round that has moved its series on cannot be raced again.
    RestartButton->SetActive(false);
    GoToMenuButton->SetActive(true);
}

// Stores each racer's points under the racer's index in the current round. Entries are assigned,
// not added up, so racing a round again replaces its points. An index out of range is logged and
// the loop goes on with the next racer.
void LevelCompletePanel::ScoreChampionshipRound() {
    RaceManager& race = *RaceManager::instance;
    for (int i = 0; i < race.playerCounter; ++i) {
        const std::string& name = race.GetMotorBike(i).name;
        const int rank = RankManager::instance->GetPlayerRank(name);
        Log::Info("{} : _rank:: {}  : : : {}", i, rank, name);
        try {
            ChampionLevel& round = championLevelSaveStatus.championLevels.at(gameplayData.CurrentLevel);
            round.playersAggregates.at(i) = {championModeLevelData.GetCurrentRankPoints(rank - 1), name};
            round.IsLevelCompleted = true;
        } catch (const std::out_of_range& error) {
            Log::Error("execption  :: {}  rank {}", error.what(), rank);
        }
    }
}

void LevelCompletePanel::AdvanceChampionship() {
    // The round's points have to be stored before CalculateAggregate runs below, or the standings
    // would lack them.
    ScoreChampionshipRound();
    totalRewardText->Object().SetActive(false);
    reward2x->text = "0";
    championStandingPanel->Get<DisplayStandingLeaderboard>().CalculateAggregate();

    int& reached = championLevelSaveStatus.TotalLevelsUnlocked;
    // CurrentLevel counts from zero, while reached is a count of open rounds. With five rounds,
    // finishing round index 1 when reached is 2 opens the third. Finishing index 4 when reached is
    // 5 ends the series. Racing index 0 again when reached is 3 matches neither branch.
    if (reached < int(championLevelSaveStatus.championLevels.size()) && reached == gameplayData.CurrentLevel + 1) {
        ++reached;
        Log::Info("Unlock Next  :: ");
    } else if (reached <= gameplayData.CurrentLevel + 1) {
        // Not after an earlier round that was raced again, which leaves the series where it stood.
        ChampionLevelReward();
        // Zero also tells HasVideoBonus that the championship has just ended, which is when its
        // video may be offered.
        reached = 0;
        championLevelSaveStatus.IsModeUnlocked = false;
    }
    Log::Error("UpdateChampionData  :: ");
    Data::SaveChampionDataAsync();
}

void LevelCompletePanel::AdvanceElimination() {
    Log::Error("ELIMINATION ::::::  :: {}", gameplayData.CurrentLevel);
    // With four levels, indexes 0 to 2 pay the round prize and index 3 ends the series with a
    // prize by place.
    if (gameplayData.CurrentLevel < int(eliminationModeLevelData.LevelsData.size()) - 1) {
        ++eliminationModeLevelData.TotalLevelsUnlocked;
        Log::Info("Unlock Next  :: ");
        Award(RoundPrize);
    } else {
        EliminationLevelReward();
        eliminationLevelSaveStatus.TotalLevelsUnlocked = 0;
        eliminationLevelSaveStatus.IsModeUnlocked = false;
    }
    Data::SaveEliminationDataAsync();
}

void LevelCompletePanel::AdvanceSeasonPass() {
    Log::Error("GameModes.SEASONPASS ::::::  :: {}", gameplayData.CurrentLevel);
    SeasonpassSaveStatus& bracket = seasonpassSaveStatus;
    // Keeps the match just won, since CurrentMatch moves on below while the later branches still
    // depend on the old value.
    const MatchType won = bracket.CurrentMatch;
    if (won == MatchType::CHAMPION) return;

    const Team player{gameplayData.PlayerName};
    // Relies on MatchType values following the order of play, with CHAMPION straight after FINAL.
    bracket.CurrentMatch = MatchType(int(won) + 1);
    gameplayData.CurrentLevel = int(bracket.CurrentMatch);
    if (won == MatchType::FINAL) {
        Log::Info("Complete seasonpass :: ");
        bracket.Winner = player;
        gameData.CurrentGameModeStats->TotalLevelUnlocked = 0;
        EliminationLevelReward();
    } else {
        (won == MatchType::QUARTER_FINAL ? bracket.groupA.semiFinals : bracket.groupA.finals).at(0) = player;
        // The other half of the bracket is not raced: a random semi-finalist of group B becomes
        // the opponent in the final.
        if (won == MatchType::SEMI_FINAL) bracket.groupB.finals.at(0) = Chance().Pick(bracket.groupB.semiFinals);
        ++gameData.CurrentGameModeStats->TotalLevelUnlocked;
        Log::Info("Unlock Next  :: {}", bracket.CurrentMatch);
        Award(RoundPrize);
    }
    Data::SaveSeasonpassDataAsync();
}

// The prize goes by the standings of the whole series, not by this race, so the aggregate must
// have been calculated first.
void LevelCompletePanel::ChampionLevelReward() {
    const int rank = championStandingPanel->Get<DisplayStandingLeaderboard>().GetPlayerRank();
    Log::Info("GetPlayerRank()  :: {}", rank);
    Award(SeriesPrize(rank - 1));
}

// Rank numbers 0 and 1 both reach the first entry, as 0 - 1 is clamped up to 0; 2 gives the
// second, 3000 coins.
void LevelCompletePanel::EliminationLevelReward() {
    // The first two share the top prize.
    Award(SeriesPrize(RankManager::instance->GetRankNumber(gameplayData.PlayerName) - 1));
}

// Pays the coins at once; the multiplied figure is for display. The round prize pays 1500, and
// reward2x reads 7500.
void LevelCompletePanel::Award(Prize prize) {
    gameplayData.coinsReward = prize.coins;
    ShowCoins(FormatGrouped(prize.coins));
    ShowMultiplier(prize.multiplier);
    reward2x->text = FormatGrouped(prize.coins * prize.multiplier);
    PayCoins(prize.coins);
}

void LevelCompletePanel::DoubleLevelRewards() {
    StopPodiumSound();
    const int coins = gameplayData.coinsReward;
    // Passes on just the gain over the race's coins: 1000 coins at a needle factor of 2 give 2000
    // - 1000 = 1000.
    GetDoubleReward(RoundToInt(double(completePanelRotatingReward->rewardMultiplier) * coins) - coins);
}

void LevelCompletePanel::GetDoubleReward(int amount) {
    // Hidden before the check, so the offer is gone even when nothing is paid.
    btn2xReward->SetActive(false);
    if (!HasVideoBonus()) return;

    // The needle's figure includes the race's own coins, except on a replay, where it comes on top of them.
    const int shown = amount + gameplayData.coinsReward;
    // For 1000 coins doubled, a first pass shows 2000 and pays the missing 1000, while a career
    // replay shows 2000 and pays it in full.
    const bool isReplay =
        gameplayData.gameMode == GameModes::CAMPAIGN && RaceManager::instance->isObjectiveAlreadyCompleted;
    ShowCoins(std::to_string(shown));
    PayCoins(isReplay ? shown : amount);
}

bool LevelCompletePanel::HasVideoBonus() const {
    if (gameplayData.coinsReward <= 0) return false;
    if (gameplayData.gameMode == GameModes::CHAMPIONSHIP) return championLevelSaveStatus.TotalLevelsUnlocked == 0;
    return gameplayData.gameMode == GameModes::CAMPAIGN || IsWonRaceOnShow();
}

void LevelCompletePanel::ShowCoins(const std::string& amount) {
    levelRewardText->text = currentReward->text = totalRewardText->text = raceRewardText->text = amount;
}

void LevelCompletePanel::ShowMultiplier(int multiplier) {
    // Factors 2 to 5 map to indexes 0 to 3; at() throws for others.
    rewardMultiplierImg->sprite = watchVideoXImg->sprite = multiplierSprites.at(multiplier - 2);
    // The video pays by the needle, so a factor beyond its reach is not promised.
    rewardMultiplierImg->Object().Parent()->SetActive(multiplier <= BestNeedleFactor);
}

// The game state counts too: outside the two result states an event race shows no coins of its
// own, and outside the championship it gets no video bonus.
bool LevelCompletePanel::IsWonRaceOnShow() const {
    const GameState state = GameStateController::Instance->CurrentGameState;
    return gameplayData.Current_RaceStatus == RaceStatus::PLAYER_WIN &&
           (state == GameState::LEVELCOMPLETE || state == GameState::LEVELCOMPLETE_PODIUM);
}

}  // namespace kd
