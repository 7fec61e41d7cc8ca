/*
 * Runs the upgrade lesson from three static events that OnCreate subscribes to. Show lifts the
 * manager's canvas and blocks touches behind it, Step slides the pointer from place to place, and
 * Complete undoes both and marks the lesson done in the gameplay data.
 */
#include "progression/BikeUpgradeTutorial.h"

#include "platform/ui/UiTween.h"
#include "race_ui/ManagerPanel.h"

namespace kd {

void BikeUpgradeTutorial::OnCreate() {
    // Read once, before any Show, so that showing twice still lifts the canvas by 2 and Complete
    // can put it back exactly.
    restingOrder_ = managerPanelCanvas->sortOrder;
    OnBikeUpdgradeTutorialShow.Subscribe(*this, &BikeUpgradeTutorial::Show);
    OnBikeUpdgradeTutorialStepUpdate.Subscribe(*this, &BikeUpgradeTutorial::Step);
    OnBikeUpdgradeTutorialComplete.Subscribe(*this, &BikeUpgradeTutorial::Complete);
}

void BikeUpgradeTutorial::Show() {
    managerPanelCanvas->SetEnabled(true);
    managerPanelCanvas->sortOrder = restingOrder_ + 2;
    managerPanel->ShowBikeUpgradeMessageBox({0, "BIKE UPGRADE TUTORIAL"},
                                            "Press the '+' next to bike stats to upgrade the stat the required amount "
                                            "for the stat is written next to the button",
                                            true);
    bgImage->SetBlocksTouch(true);
}

void BikeUpgradeTutorial::Step(int step) {
    tutorialPointerContainer->SetActive(true);
    if (step < 0 || step > int(tutorialArrowPositions.size())) return;
    // Steps count from 1 and places from 0: step 3 goes to place 2, and step 0 shares place 0 with
    // step 1.
    const RectTransform& place = *tutorialArrowPositions[std::max(step - 1, 0)];
    tween::AnchoredMove(*this, *tutorialPointer, place.anchoredPosition, 0.1f).SetEase(Ease::Linear);
}

void BikeUpgradeTutorial::Complete() {
    bgImage->SetBlocksTouch(false);
    managerPanelCanvas->sortOrder = restingOrder_;
    gameplayData.IsBikeUpgradeTutorialDone = true;
    managerPanelCanvas->SetEnabled(false);
    tutorialPointerContainer->SetActive(false);
}

}  // namespace kd
