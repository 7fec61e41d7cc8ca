/*
 * Draws one calendar tile from the flags it is given and passes taps on to the rewards screen,
 * which reads those flags back for its side panel.
 */
#include "menus/daily/DailyRewardDayContent.h"

#include "menus/MainMenuUIHandler.h"
#include "menus/daily/DailyRewardsScreen.h"

namespace kd {

void DailyRewardDayContent::UpdateDayContent(const std::string& reward, bool currentReward, bool collected,
                                             bool waiting, bool skipped, const std::string& time) {
    curReward = currentReward;
    collectedReward = collected;
    waitingReward = waiting;

    dayData.statusImage->Object().SetActive(!currentReward);
    dayData.statusImage->sprite = collected ? contentSprites.collectedSprite : contentSprites.waitingSprite;
    // The order of the tests decides: a claimable day wins over a claimed one, then comes skipped,
    // and the countdown is what remains for a waiting day.
    dayData.statusText->text = currentReward ? "CLAIM NOW" : collected ? "CLAIMED!" : skipped ? "SKIPPED" : time;
    dayData.timeIcon->SetActive(!currentReward && !collected && !skipped);
    dayData.rewardText->text = reward;
    dayData.rewardText->Object().SetActive(currentReward);

    SceneObject& picture = dayData.rewardRenderImage->Object();
    // Among its siblings the picture of a claimable reward goes last and that of a claimed one
    // first: with 5 children, index 4 or 0.
    if (currentReward || collected) picture.SetSiblingIndex(currentReward ? picture.Parent()->ChildCount() - 1 : 0);
}

void DailyRewardDayContent::ShowSelectedOnSide(int day) {
    MainMenuUIHandler::Instance->panelsType.dailyRewarScreen->ShowSelectedOnSide(day);
}

void DailyRewardDayContent::ShowSelected(bool isSelected) {
    Object().Get<Image>().sprite = isSelected ? contentSprites.currentDaySprite : contentSprites.defaultImage;
    currentDayGlow->SetActive(isSelected);
    shine->SetActive(isSelected);
    dayData.fadedBg->SetActive(!isSelected);
}

}  // namespace kd
