#pragma once

#include "foundation/data/GameData.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Run.h"
#include "platform/ui/Sprite.h"

namespace kd {

class Image;
class Text;

/// The widgets of a loading card.
struct LoadingContent {
    Ref<Text> cupName, stageNumber, circuitName, cityName, countryName;
    Ref<Image> trackImage, bg;
};

/// Fills a loading card for the next race. Reached as Shared<LoadingScreenContent>().
class LoadingScreenContent {
public:
    /// The loading screens take turns with these.
    std::array<Sprite, 2> bgs;
    GameplayData& gameplayData = Shared<GameplayData>();
    GameData& gameData = Shared<GameData>();
    int loadingCount = 0;

    void SetLoadingScreenContent(const LoadingContent& card);
    TrackNames GetTrackName() const;
    /// The stage within its cup of a career level, both counted from 1; -1 for a level that the career does not have.
    static int GetMappedLevel(int levelNumber);

private:
    bool IsCareer() const { return gameData.CurrentGameModeStats->gameMode == GameModes::CAMPAIGN; }
};

}  // namespace kd
