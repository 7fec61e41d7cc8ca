/*
 * Drives the showroom: the open tab decides whether a button's id goes to Data::CurBikeIndex or
 * Data::CurBikerIndex, and ShowChosen then redraws everything from that index. Browsing moves
 * these indices onto locked entries too, so the last unlocked ones are remembered in
 * MainMenuUIHandler and ResetBikesBikers returns to them. OnStart must run before a preview is
 * shown, as it sizes the preview list and fetches the rider's material.
 */
#include "progression/GarageScreen.h"

#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/render/Material.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

constexpr Color OpenTabColor{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr float ChosenScale = 1.18f;
constexpr float ScaleSeconds = 0.5f;

bool IsBikeLocked(int index) {
    return Data::bikeSaveData.data.at(index).islocked;
}

/// No level gives a rider, so one with that route is anyone's.
bool IsRiderLocked(int index) {
    return Data::bikerSaveData.data.at(index).islocked &&
           Data::bikerPersistentData->TextureData.at(index).currencyUnlocking != UnlockingCurrency::LevelProgression;
}

void MoveUnder(RectTransform& mark, SceneObject& parent) {
    mark.Object().SetParent(&parent, false);
    // The mark becomes the first child, ahead of whatever the parent already holds.
    mark.Object().SetSiblingIndex(0);
    mark.anchoredPosition = Vec2(0);
}

}  // namespace

void GarageScreen::OnStart() {
    UIBase::OnStart();
    const auto& catalogue = Data::bikePersistentData->data;
    // One empty slot for each bike of the catalogue; ShowBikePreview fills a slot when its bike is
    // first shown.
    bikeSettings.bikeMeshes.resize(catalogue.size());
    bikerSettings.BikerMaterial = Data::bikerPersistentData->CharacterMaterial;
    HideNotices();

    const Bikes& bike = Data::CurrentBike();
    Log::Info("Setting Input Variable values: CurBikeIndex: [{}] rpm:[{}] steer:[{}] topSpeed:[{}] stiff:[{}]",
              Data::CurBikeIndex, bike.rpm, bike.steerHandling, bike.topSpeed, bike.stiffness);
    ShowStats();
    ApplyStats();
    // Brings the player's inventory in line with the save. Bikes that it already holds are passed
    // over, so this can run at each start.
    for (int i = 0; i < int(catalogue.size()); ++i) {
        if (!IsBikeLocked(i)) UpdatePlayerBikesInInventory(catalogue[i]);
    }
}

void GarageScreen::OnDestroy() {
    for (const Ref<SceneObject>& preview : bikeSettings.bikeMeshes) {
        if (preview) preview->Destroy();
    }
}

void GarageScreen::BuyingItemTypeSelection(const std::string& type) {
    if (type != BikesTab && type != RidersTab) return;
    // Set before anything else, because IsOnBikes() and through it ShowChosen() go by this name.
    currentSelectedType = type;
    const bool bikes = IsOnBikes();

    // The mark goes under the image's parent, beside the image and not inside it.
    MoveUnder(*selectionHighlightedState, *(bikes ? bikeSelectionImage : riderSelectionImage)->Object().Parent());
    bikeSelectionImage->sprite = bikes ? bikeSelectedSprite : bikeUnSelectedSprite;
    riderSelectionImage->sprite = bikes ? riderUnSelectedSprite : riderSelectedSprite;
    bikeStateImage->color = bikes ? OpenTabColor : colors::White;
    riderStateImage->color = bikes ? colors::White : OpenTabColor;
    bikesData->SetActive(bikes);
    bikeStatsObj->SetActive(bikes);
    ridersData->SetActive(!bikes);
    MainMenuUIHandler::Instance->garageCamera->Object().SetActive(bikes);
    MainMenuUIHandler::Instance->ridersCamera->Object().SetActive(!bikes);
    // A locked rider browsed on the other tab does not stay beside the bikes: the owned one is back, as on leaving.
    if (bikes && Data::CurBikerIndex != MainMenuUIHandler::lastUnlockedBikerSelected) {
        Data::CurBikerIndex = MainMenuUIHandler::lastUnlockedBikerSelected;
        ChangeBiker();
    }
    ShowChosen();

    // Done after ShowChosen(), which has just moved the highlight under the chosen button. The
    // search for the scroll view starts from there, and a bar without one is left as it is.
    const SceneObject& chosen = (bikes ? bikeSettings.highlightedState : bikerSettings.highlightedState)->Object();
    if (auto* bar = chosen.FindInParents<ScrollView>()) bar->ScrollTo(chosen);
}

void GarageScreen::BikesAndBikersChangeButton(int id) {
    PlayButtonClickForward();
    (IsOnBikes() ? Data::CurBikeIndex : Data::CurBikerIndex) = id;
    // The index may now point to a locked entry. That is how its price and preview get shown.
    ShowChosen();
}

void GarageScreen::Select() {
    MainMenuUIHandler::Instance->OpenModeSelectionPanel();
    Data::SaveAllDataAsync();
}

void GarageScreen::ShowChosen() {
    IsOnBikes() ? ShowBike() : ShowBiker();
}

// Redraws every button of a tab, since the choice, a purchase or a video may have changed more
// than one. The lock marks go by the same index as the buttons, so there must be at least as many.
void GarageScreen::ShowBar(const Selection& tab, const std::vector<Ref<Image>>& buttons, int chosen,
                           bool (*isLocked)(int)) {
    for (int i = 0; i < int(buttons.size()); ++i) {
        Image& button = *buttons[i];
        // Being chosen outranks being locked: a locked entry that is chosen gets the selected
        // sprite, and only its lock mark still tells.
        button.sprite = i == chosen ? tab.selectedSprite : isLocked(i) ? tab.lockedSprite : tab.unLockedSprite;
        tab.lockMarks[i]->SetActive(isLocked(i));
        tween::Scale(*this, button.Object(), Vec3(i == chosen ? ChosenScale : 1), ScaleSeconds)
            .SetEase(i == chosen ? Ease::OutBack : Ease::OutQuad);
    }
    MoveUnder(*tab.highlightedState, buttons.at(chosen)->Object());
}

// An empty route equals no currency, so an unlocked entry hides all three ways to get it.
// LevelProgression matches none of them either; ShowBike has a button of its own for that.
void GarageScreen::Selection::Offer(std::optional<UnlockingCurrency> route, int price) const {
    selectBtn->SetActive(!route);
    buyBtn->SetActive(route == UnlockingCurrency::Coins);
    watchAdToUnlockBtn->Object().SetActive(route == UnlockingCurrency::Ads);
    buyViaDailyReward->SetActive(route == UnlockingCurrency::DailyReward);
    // One number serves both labels: a price of 7 reads as 7 coins or as DAY - 7, and the route
    // decides which of them the player needs.
    priceText->text = FormatGrouped(price);
    dailyReawardText->text = fmt::format("DAY - {}", price);
}

// Redraws all that depends on the current bike, from the bar to the showroom floor. It is also run
// after a purchase, when the same id has become unlocked.
void GarageScreen::ShowBike() {
    const int id = Data::CurBikeIndex;
    const Bikes& bike = Data::CurrentBike();
    const bool isLocked = IsBikeLocked(id);
    // Only an unlocked bike is remembered, so ResetBikesBikers has an owned one to go back to.
    if (!isLocked) MainMenuUIHandler::lastUnlockedBikeSelected = id;
    Log::Info("Bike num {}", id);
    Log::Info("{}{}", isLocked ? "Bike num is locked " : "Bike num is unlocked ", id);

    ShowBar(bikeSettings, bikeSettings.bikeBtn, id, IsBikeLocked);
    for (int i = 0; i < int(bikeSettings.bikesClass.size()); ++i) bikeSettings.bikesClass[i]->SetActive(i == id);

    const auto route = isLocked ? std::optional(bike.currencyUnlocking) : std::nullopt;
    bikeSettings.Offer(route, bike.price);
    bikeSettings.watchAdToUnlockBtn->SetStartValues(bike.adsCount, Data::bikeSaveData.data[id].AdCounter);
    bikeSettings.UnlockViaLevelProgress->SetActive(route == UnlockingCurrency::LevelProgression);
    // For a bike won in the career, price holds the number of the level and not coins.
    bikeSettings.lvlProgressBtnTxt->text = fmt::format("UNLOCKS AFTER LEVEL {}", bike.price);

    // Bike 0 has no upgrades, whatever the catalogue says of it; CurrentBikeCanBeUpgraded leaves
    // it out as well.
    const bool hasUpgrades = !isLocked && id != 0 && bike.canBeUpgraded;
    for (const Ref<SceneObject>& button : bikeSettings.upgradeBtns) button->SetActive(hasUpgrades);
    _upgradePanelBtn->SetActive(hasUpgrades);
    ShowUpgradePrices();
    ShowBikePreview(bike.reference);
    ShowStats();
    // The bike's handling values follow the one on show, even while it is locked.
    ApplyStats();
}

// The rider's counterpart of ShowBike. It has no stats or upgrades, and needs no button for levels
// because IsRiderLocked treats that route as open.
void GarageScreen::ShowBiker() {
    const int id = Data::CurBikerIndex;
    const CharacterTexture& rider = Data::bikerPersistentData->TextureData.at(id);
    const bool isLocked = IsRiderLocked(id);
    if (!isLocked) MainMenuUIHandler::lastUnlockedBikerSelected = id;

    ShowBar(bikerSettings, bikerSettings.bikersBtns, id, IsRiderLocked);
    bikerSettings.Offer(isLocked ? std::optional(rider.currencyUnlocking) : std::nullopt, rider.price);
    // A rider has no separate count of videos: price is the number needed.
    bikerSettings.watchAdToUnlockBtn->SetStartValues(rider.price, Data::bikerSaveData.data[id].AdCounter);
    bikerSettings.nameText->text = bikerSettings.names.at(id);
    ChangeBiker();
}

void GarageScreen::ShowBikeAndBiker(const Template& bike) {
    ChangeBiker();
    ShowBikePreview(bike);
}

void GarageScreen::ShowBikePreview(const Template& model) {
    // The previous index is static and outlives this screen, while the previews do not, so the
    // slot may be empty.
    const Ref<SceneObject> previous = bikeSettings.bikeMeshes.at(BikeSelection::previousBikeIndex);
    if (previous) previous->SetActive(false);
    BikeSelection::previousBikeIndex = Data::CurBikeIndex;

    Ref<SceneObject>& preview = bikeSettings.bikeMeshes.at(Data::CurBikeIndex);
    // Hiding the old preview first lets the same bike be shown again: it is switched off and then
    // on. A preview made once is kept, so browsing back does not build it anew.
    if (!preview) preview = Instantiate(model, bikeSettings.bikePos, Euler(bikeSettings.bikeEulerAngle));
    preview->SetActive(true);
}

// There is a single rider model, made on first use. Changing riders only swaps the texture on the
// catalogue's character material.
void GarageScreen::ChangeBiker() {
    const BikerPersistentData& riders = *Data::bikerPersistentData;
    BikerSelection& tab = bikerSettings;
    if (!tab.BikerMesh) tab.BikerMesh = Instantiate(riders.character, tab.bikerPos, Euler(tab.bikerEulerAngle));
    tab.BikerMaterial->texture = riders.TextureData.at(Data::CurBikerIndex).textureReference;
    tab.previousBikerIndex = Data::CurBikerIndex;
}

void GarageScreen::ResetBikesBikers() {
    // Both indices are put back before the previews and stats are refreshed, as those read them.
    Data::CurBikeIndex = MainMenuUIHandler::lastUnlockedBikeSelected;
    Data::CurBikerIndex = MainMenuUIHandler::lastUnlockedBikerSelected;
    ShowBikeAndBiker(Data::CurrentBike().reference);
    HideNotices();
    ApplyStats();
}

// Gives a copy, and for a type that is not in the list a default entry whose slider and text are
// unset.
GarageScreen::Stats GarageScreen::GetStat(const std::vector<Stats>& stats, Stats::Type type) {
    const auto found = std::ranges::find(stats, type, &Stats::type);
    return found == stats.end() ? Stats() : *found;
}

void GarageScreen::ShowStats() {
    using enum Stats::Type;
    const auto bar = [this](Stats::Type type) {
        const Stats stat = GetStat(stats, type);
        return StatBar{stat.fillSlider, stat.percentageText};
    };
    const Bikes& bike = Data::CurrentBike();
    bike.SetVariables(bar(Acceleration), bar(SteerHandling), bar(TopSpeed), bar(Torque), *itemName, *bikeClassName);
    // Acceleration and handling are scaled by 100 for display, so 0.85 reads 85; speed and brake
    // are shown as they are.
    Accel->text = StatFigure(bike.rpm * 100);
    Speed->text = StatFigure(bike.topSpeed);
    Handling->text = StatFigure(bike.steerHandling * 100);
    Brake->text = StatFigure(bike.stiffness);

    _bikeCategory->text = NameOf(bike.category);
    // Categories count from 0 and the first already earns a star: category 2 lights three.
    for (int i = 0; i < int(_stars.size()); ++i) _stars[i]->SetActive(i <= int(bike.category));
}

// Hands the bike's stats to the shared input variables. Whatever changes the current bike or one
// of its stats has to call this, or the variables keep the old figures.
void GarageScreen::ApplyStats() const {
    const Bikes& bike = Data::CurrentBike();
    bikeInputsVariables.SetInputVariables(bike.rpm, bike.steerHandling, bike.topSpeed, bike.stiffness);
}

}  // namespace kd
