/*
 * Words and opens one shared pop-up for two different refusals. The Show method that ran last
 * leaves isSelectBike behind, and Continue reads it to decide where the player goes.
 */
#include "progression/ClassMissMatch.h"

#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Text.h"

namespace kd {

void ClassMissMatch::ShowMissMatchPopup(const std::string& requiredClass) {
    isSelectBike = true;
    descriptionText->text = fmt::format(
        "You must select your bike of Class {0} to participate in the {0} Cup races.\n\n"
        "Earn more rewards to unlock more bikes.",
        requiredClass);
    popupMissMatch->SetActive(true);
}

void ClassMissMatch::ShowSeasonPassPopup(CategoryClass currentClass) {
    isSelectBike = false;
    // The cup refused is the one after the current class, hence the + 1 on the enum's value.
    descriptionText->text = fmt::format(
        "You have to finish {0} Season Pass Event to play {1} Cup.\n\nComplete {0} Season Pass Event Races.",
        currentClass, CategoryClass(int(currentClass) + 1));
    popupMissMatch->SetActive(true);
}

void ClassMissMatch::Continue() {
    // Without a menu instance the pop-up just closes.
    if (isSelectBike && MainMenuUIHandler::Instance) MainMenuUIHandler::Instance->OpenGaragePanel();
    popupMissMatch->SetActive(false);
}

}  // namespace kd
