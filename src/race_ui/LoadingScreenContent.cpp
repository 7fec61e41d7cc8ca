/*
 * Fills a loading card from the current mode, level and track. The career shows its cup and stage,
 * while other modes show their own name and a fixed line about the reward.
 */
#include "race_ui/LoadingScreenContent.h"

#include "foundation/GameStateController.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/TracksDescriptions.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/LevelSetup.h"

namespace kd {

void LoadingScreenContent::SetLoadingScreenContent(const LoadingContent& card) {
    if (GameStateController::Instance->GetGameState() != GameState::PREPARING_ASSETS) {
        // The first card takes bgs[1], the next bgs[0], and so on by turns; preparing the track
        // keeps the picture already there.
        card.bg->sprite = bgs[loadingCount++ % 2 == 0 ? 1 : 0];
    }
    const GameModes mode = gameData.CurrentGameModeStats->gameMode;
    Log::Info("gameData.currentCup ::{}", gameData.currentCup);
    Log::Info("Current Mode {}", mode);
    card.cupName->text =
        RaceHeading(IsCareer() ? ToUpper(NameOf(gameplayData.CurrentAnalyticsTrophieCup)) + " CUP" : NameOf(mode));
    card.stageNumber->text =
        IsCareer() ? fmt::format("STAGE {}", GetMappedLevel(gameplayData.CurrentLevel + 1)) : "POSITION BASED REWARD";

    const TrackProfile& track = Shared<TracksDescriptions>().TracksProfiles.at(int(GetTrackName()));
    card.trackImage->sprite = track.TrackImage;
    card.circuitName->text = track.TrackDescription;
    card.cityName->text = ToUpper(track.TrackName);
    card.countryName->text = track.TrackCity;
}

TrackNames LoadingScreenContent::GetTrackName() const {
    const auto& levels = Shared<CampaignModeDetails>().LevelsData;
    // A level beyond the campaign table falls back to CurrentTrack, as do the other modes.
    const bool isListed = IsCareer() && std::size_t(gameplayData.CurrentLevel) < levels.size();
    return isListed ? levels[gameplayData.CurrentLevel].TrackName : TrackNames(gameplayData.CurrentTrack);
}

int LoadingScreenContent::GetMappedLevel(int levelNumber) {
    // Taking 1 off before the remainder keeps a cup's last level in its cup: with ten levels a
    // cup, 10 gives 9 % 10 + 1 = 10, and 11 gives 1.
    if (levelNumber >= 1 && levelNumber <= 5 * LevelsPerCup) return (levelNumber - 1) % LevelsPerCup + 1;
    Log::Error("Invalid level number. It should be between 1 and 50.");
    return -1;
}

}  // namespace kd
