/*
 * Passes the main menu's garage requests on to the garage screen and to the animator on the
 * rider's mesh.
 */
#include "bike/MenuAnimator.h"
#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "progression/GarageScreen.h"

namespace kd {

Routine MainMenuUIHandler::ShowBikeAndBiker() {
    co_await EndOfFrame();
    // The current bike is looked up after the wait, so a change made earlier in the frame is seen.
    panelsType.garageScreen->ShowBikeAndBiker(Data::CurrentBike().reference);
}

void MainMenuUIHandler::ShowBikesTab() {
    panelsType.garageScreen->BuyingItemTypeSelection(GarageScreen::BikesTab);
}

void MainMenuUIHandler::ResetGarage() {
    panelsType.garageScreen->ResetBikesBikers();
}

void MainMenuUIHandler::WalkRiderIn() {
    if (const auto rider = panelsType.garageScreen->bikerSettings.BikerMesh) rider->Get<MenuAnimator>().PlayerWalkIn();
}

void MainMenuUIHandler::WalkRiderOut() {
    if (const auto rider = panelsType.garageScreen->bikerSettings.BikerMesh) rider->Get<MenuAnimator>().PlayerWalkOut();
}

}  // namespace kd
