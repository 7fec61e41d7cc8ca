/*
 * Fills the upgrade panel from the current bike and raises one stat at a time. A Page ties a stat
 * to its texts, pictures and bars and reads the bike live, so the same page serves before and
 * after an upgrade. Opening writes the four figures first, then FetchButtoninfo copies the chosen
 * one into the detail area, and an event tells the stat buttons which one that is.
 */
#include "progression/UpgradePanelScreen.h"

#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "menus/shop/TopBarScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BikeUpgradeTutorial.h"
#include "progression/GarageScreen.h"
#include "progression/ModeSelectionScreen.h"

namespace kd {
namespace {

/// Halves go to the even number.
std::string Whole(double value) {
    // The cast to float comes first, so a product such as 3.4999999999 becomes 3.5 and reads 4,
    // not 3.
    return std::to_string(std::lrint(float(value)));
}

bool HasEverUpgraded() {
    // Looks through every bike in the save, not just the current one.
    return std::ranges::any_of(Data::bikeSaveData.data, [](const BikeSaveData::SaveData& bike) {
        return bike.rpmTimesUpgraded || bike.speedTimesUpgraded || bike.steerTimesUpgraded || bike.brakeTimesUpgraded;
    });
}

}  // namespace

UpgradePanelScreen::Page UpgradePanelScreen::PageOf(StatsBtn stat) const {
    const std::array<Page, 4> pages{{
        {"ENGINE", BikeUpgrade::Of(BikePart::speed), 1, *_speedStatsAmount, _enginesContainer, _sFilledBar},
        {"GEARBOX", BikeUpgrade::Of(BikePart::rpm), 100, *_acclStatsAmount, _gearboxContainer, _aFilledBar},
        {"TYRES", BikeUpgrade::Of(BikePart::handling), 100, *_handlingStatsAmount, _tyresContainers, _hFilledBar},
        {"BRAKES", BikeUpgrade::Of(BikePart::brake), 0.01, *_brakeStatsAmount, _brakesContainer, _bFilledBar},
    }};
    // The rows stand in the order of StatsBtn, whose value is the index, so a change to one order
    // needs the same in the other. The scale turns a stored handling of 0.75 into 75.
    return pages.at(int(stat));
}

double UpgradePanelScreen::Page::Value() const {
    return Data::CurrentBike().*upgrade.stat * scale;
}

void UpgradePanelScreen::Page::ShowBars() const {
    for (int i = 0; i < int(bars.size()); ++i) bars[i]->SetActive(i < upgrade.StepsTaken());
}

void UpgradePanelScreen::OnStart() {
    UIBase::OnStart();
    // The flag lasts only for the run, and whoever has upgraded before needs no lesson.
    if (HasEverUpgraded()) gameplayData.IsBikeUpgradeTutorialDone = true;
}

void UpgradePanelScreen::HandleGameStateChanged(GameState state) {
    UIBase::HandleGameStateChanged(state);
    if (state == PanelUIState) Open();
}

void UpgradePanelScreen::Open() {
    bikeName->text = Data::CurrentBike().displayName;
    _upgradebtn->interactable = Data::CurrentBike().canBeUpgraded;
    // These texts must be written before FetchButtoninfo, which copies the chosen one.
    for (const StatsBtn stat : {StatsBtn::Speed, StatsBtn::Acceleration, StatsBtn::Handling, StatsBtn::Brake}) {
        const Page page = PageOf(stat);
        page.amount.text = StatFigure(float(page.Value()));
        page.ShowBars();
    }
    FetchButtoninfo(int(StatsBtn::Speed));
    // FetchButtoninfo does not raise this itself, so the highlighted button is set here to match.
    UpdateUpgradePanelState.Raise(UpgradePanelBtn::speedBtn);

    if (!gameplayData.IsBikeUpgradeTutorialDone) BikeUpgradeTutorial::OnBikeUpdgradeTutorialShow.Raise();
}

void UpgradePanelScreen::FetchButtoninfo(int selectedStat) {
    currStats = StatsBtn(selectedStat);
    const Page page = PageOf(currStats);
    const BikeUpgrade& upgrade = page.upgrade;
    const Bikes& bike = Data::CurrentBike();
    const int steps = upgrade.StepsTaken();
    const bool hasNextStep = bike.canBeUpgraded && !upgrade.IsFull();

    partName->text = page.name;
    // There are three pictures: steps 0 and 1 share the first, 2 shows the second and 3 the third.
    _itemDisplayScreen->sprite = page.pictures.at(std::max(steps - 1, 0));
    _existingVal->text = page.amount.text;
    nextStep->SetActive(hasNextStep);
    // Worked out even when there is no further step, since nextStep then hides it.
    _upgradedValue->text =
        Whole(BikeUpgrade::AfterStep(bike.*upgrade.stat, bike.maxStats.*upgrade.maximum, steps + 1) * page.scale);
    const int price = GarageScreen::GetUpgradationCost(steps, Data::CurBikeIndex, upgrade.part);
    _upgradeAmountCoins->text = hasNextStep ? std::to_string(price) : "Full";
    // Comes last to replace "Full", which would be wrong for a bike that takes no upgrades.
    if (!bike.canBeUpgraded) _upgradeAmountCoins->text = "NOT FOR THIS BIKE";
}

void UpgradePanelScreen::UpgradeStats() {
    const MainMenuUIHandler::UIPanels& screens = MainMenuUIHandler::Instance->panelsType;
    const Page page = PageOf(currStats);
    screens.topBarScreen->UpdateCoinAmountInTopBar();
    screens.garageScreen->Upgrade(page.upgrade.part);
    // Value and ShowBars read the bike again, so they show the state after the upgrade.
    // FetchButtoninfo follows them because it copies this text.
    page.amount.text = Whole(page.Value());
    page.ShowBars();
    FetchButtoninfo(int(currStats));
}

void UpgradePanelScreen::ContinuefromGarage() {
    ModeSelectionScreen& modes = *MainMenuUIHandler::Instance->panelsType.modesScreen;
    // Or whichever mode was played last would be entered, and paid for.
    modes.SelectNewMode(int(GameModes::CAMPAIGN));
    modes.SelectMode(int(Modes::CAREER));
    modes.PlayNewSelectedMode();
}

}  // namespace kd
