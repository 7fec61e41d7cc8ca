/*
 * Fills a level list's card and buttons and hands the picked level to the race. A derived screen
 * gives ShowCard the level to describe and SetLevelsButtons the number of open levels, and the
 * latter ends by choosing the newest through ChooseButton. The choice lives in selectedId, while
 * currentLevel changes when a level is started.
 */
#include "progression/LevelList.h"

#include "foundation/data/Data.h"
#include "foundation/data/FuelSystemManager.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/LevelSetup.h"

namespace kd {
namespace {

constexpr float ChosenScale = 1.2f;

template <class Condition>
void ShowCondition(Condition condition, const std::map<Condition, Sprite>& sprites, Image& image, Text& text) {
    if (!sprites.contains(condition)) return;
    image.sprite = sprites.at(condition);
    text.text = NameOf(condition);
}

}  // namespace

void LevelList::ShowCard(const levelData& level) {
    const LevelStatsTexts& texts = levelStatsTexts;
    const LevelStatsImages& images = levelStatsImages;
    const TrackProfile& track = tracksDescriptions.TracksProfiles.at(level.TrackNumber());
    texts.trackNameTxt->text = track.TrackName;
    texts.descriptionTxt->text = track.TrackDescription;
    texts.cityNameTxt->text = track.TrackCity;
    images.trackImage->sprite = track.TrackImage;
    images.outlineImage->sprite = requiredSprites.outlineSprites.at(level.TrackNumber());

    const TrackData& day = level.CurrentTrackData;
    ShowCondition(day.light, requiredSprites.dayTimeSprites, *images.dayTimeImage, *texts.dayTimeTxt);
    ShowCondition(day.weather, requiredSprites.weatherSprites, *images.weatherImage, *texts.weatherTypeTxt);

    SetObjectives(level.levelObjectives);
    texts.NumberOfLapsTxt->text = fmt::format("{} LAPS", level.NumberOfLaps);
    texts.NumberOfOpponentsTxt->text = fmt::format("1/{}", level.NumberOfOpponents);
    texts.ObjectiveTxt->text = level.objective;
    texts.trackTitleTxt->text = level.levelObjectives.at(0)->levelObjective.Description;
    texts.LevelRewards->text = std::to_string(level.levelCashReward);
}

void LevelList::SetLevelsButtons(int unlocked) {
    for (int i = 0; i < int(levelsButtons.size()); ++i) {
        levelsButtons[i].button->interactable = i < unlocked;
        // With 3 levels unlocked, buttons 0 and 1 get the won mark and button 2, the newest, does
        // not. The count is the mode record's own, not `unlocked`.
        levelsButtons[i].wonMark->SetActive(i + 1 < gameData.CurrentGameModeStats->TotalLevelUnlocked);
        levelsButtons[i].lockMark->SetActive(i >= unlocked);
    }
    // `unlocked` must lie between 1 and the number of buttons, because ChooseButton looks the
    // index up with at(), which throws outside the list.
    ChooseButton(unlocked - 1);
}

void LevelList::ChooseButton(int id) {
    const LevelButton& chosen = levelsButtons.at(id);
    selectedId = id;
    selectedLevel->SetParent(&chosen.button->Object(), false);
    selectedLevel->SetActive(true);

    for (const LevelButton& level : levelsButtons) {
        const bool isChosen = &level == &chosen;
        level.ground->sprite = isChosen ? requiredSprites.currentLevelSprite : requiredSprites.completeLevelSprite;
        // Choosing a locked button moves the frame and swaps the sprites but starts no change of
        // size.
        if (!chosen.button->interactable) continue;
        tween::Scale(*this, level.button->Object(), Vec3(isChosen ? ChosenScale : 1), 0.5f).SetEase(Ease::OutBack);
    }
}

void LevelList::ShowFuelPrice() {
    fuelIcon->SetActive(!FuelSystemManager::Instance->isUnlimitedFuel);
}

void LevelList::StartLevel(int number) {
    currentLevel = gameplayData.CurrentLevel = number;
    // Fuel is taken before the save is asked for, so that the saved data can hold the spent unit.
    FuelSystemManager::Instance->SubtractFuel(1);
    Data::SaveGameDataAsync();
    MainMenuUIHandler::Instance->LaunchRace(*this);
}

int LevelList::ObjectivePoint(int level) const {
    // With ten levels a cup, currentLevel 23 gives cup 2, so level 23 becomes 46 - 30 = 16; in the
    // first cup a level stays as it is. The cap at 4 keeps later levels on the fifth cup's
    // formula.
    const int cup = std::min(currentLevel / LevelsPerCup, 4);
    return cup < 1 ? level : 2 * level - (cup + 1) * LevelsPerCup;
}

}  // namespace kd
