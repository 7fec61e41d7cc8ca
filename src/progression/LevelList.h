#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"
#include "foundation/data/LevelTables.h"
#include "foundation/data/PlayerNames.h"
#include "foundation/data/TracksDescriptions.h"

namespace kd {

class Button;
class Image;

struct LevelStatsTexts {
    /// The kind of race.
    Ref<Text> trackTitleTxt;
    Ref<Text> trackNameTxt, descriptionTxt, cityNameTxt;
    Ref<Text> NumberOfLapsTxt, NumberOfOpponentsTxt, weatherTypeTxt, dayTimeTxt, ObjectiveTxt, LevelRewards;
};

struct LevelStatsImages {
    Ref<Image> trackImage, outlineImage, weatherImage, dayTimeImage;
};

struct SpritesRequired {
    /// A condition without a sprite leaves the card's picture and text as they were.
    std::map<Weather, Sprite> weatherSprites;
    std::map<LightType, Sprite> dayTimeSprites;
    /// By TrackNames value.
    std::vector<Sprite> outlineSprites;
    Sprite completeLevelSprite, currentLevelSprite;
};

/// What the career's and the series' level lists share: a button for each level, a card for one, and the start.
class LevelList : public UIBase {
public:
    struct LevelButton {
        Ref<Button> button;
        Ref<Image> ground;
        Ref<SceneObject> wonMark, lockMark;
    };

    GameplayData& gameplayData = Shared<GameplayData>();
    PlayerNames& playerNames = Shared<PlayerNames>();
    TracksDescriptions& tracksDescriptions = Shared<TracksDescriptions>();

    std::vector<LevelButton> levelsButtons;
    LevelStatsTexts levelStatsTexts;
    LevelStatsImages levelStatsImages;
    SpritesRequired requiredSprites;
    /// The frame round the chosen button.
    Ref<SceneObject> selectedLevel;
    /// The fuel price on the play button.
    Ref<SceneObject> fuelIcon;

    /// The level last started from this screen.
    int currentLevel = 0;
    int selectedId = 0;

    int ObjectivePoint(int level) const;

protected:
    /// Also makes the level's objectives the current ones.
    void ShowCard(const levelData& level);
    /// Opens the first `unlocked` levels and chooses the newest.
    void SetLevelsButtons(int unlocked);
    void ChooseButton(int id);
    void ShowFuelPrice();
    /// Spends one fuel and loads the race, whose other data is in place.
    void StartLevel(int number);
};

}  // namespace kd
