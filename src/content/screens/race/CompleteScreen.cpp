/*
 * Builds the screen shown when a race has been completed: earnings, a video offer that raises
 * them, buttons to move on, result tables and a pop-up about the bike class. The widgets are
 * stored in LevelCompletePanel, which owns the behaviour, while restart, menu and garage taps go
 * to GameplayUIManager. The game mode and level are read from the panel's gameplayData during
 * building, and they decide which buttons and which leaderboard exist. The caption of the next
 * button is settled later, once resultsRecorded has fired.
 */
#include "content/screens/race/ResultParts.h"
#include "content/screens/race/ResultScreens.h"
#include "content/sounds/SoundObjects.h"
#include "foundation/data/Data.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/Leaderboard.h"
#include "race_ui/results/LevelCompletePanel.h"

namespace kd {

using namespace kit;
using namespace results;

namespace {

void AddEarnings(SceneObject& summary, LevelCompletePanel& panel) {
    panel.objectiveStatusImg = AddObjectiveLine(summary, panel, "complete").Tint(palette::Good);
    // The image starts in the good tint, and both sprites are handed over so the panel can swap
    // them by outcome.
    panel.statusComplete = Sprite::Icon("check-circle");
    panel.statusIncomplete = Sprite::Icon("minus-circle");
    panel.levelFinishTimeText = Label(AddLine(summary, "TIME"), "", Type::Heading).Named("complete.time");
    panel.xpsInLevel = Amount(AddLine(summary, "EXPERIENCE"), Currency::Xp).Named("complete.xp");
    // Three fields name the same label, so a write through one replaces what another wrote.
    panel.levelRewardText = panel.raceRewardText = panel.currentReward =
        Amount(AddLine(summary, "COINS"), Currency::Coins).Named("complete.coins");

    const auto passes = AddLine(summary, "PASSES");
    CurrencyIcon(passes, Currency::Passes, 30);
    panel.passesText = panel.tournamentPassesRewarded = panel.tournamentPassesEarned =
        Label(passes, "0", Type::Heading).Named("complete.passes");
}

void AddVideoBonus(SceneObject& summary, LevelCompletePanel& panel) {
    const OfferParts offer = AddOffer(summary, panel, "complete");
    panel.btn2xReward = offer.root;
    offer.videoWatched.Subscribe(panel, &LevelCompletePanel::DoubleLevelRewards);

    // Letters the sprites in order from two upwards: the first reads "2X", the second "3X". A
    // sprite's position in multiplierSprites thus fixes its factor.
    for (int factor = 2; Sprite & sprite : panel.multiplierSprites)
        sprite = Sprite::Lettering(fmt::format("{}X", factor++));
    const auto most = Row(offer.side, 8).Height(26);
    Label(most, "UP TO", Type::Tag).Tint(palette::Muted);
    panel.rewardMultiplierImg = panel.watchVideoXImg = Picture(most).Size(28, 14).Tint(palette::Gold);
    panel.reward2x = Label(most, "", Type::Tag).Named("complete.bonus");
}

// Builds the results button at the left and the row of ways onward. In an elimination or season
// pass that still has races to come, the menu button turns into a paid CONTINUE and the garage is
// hidden.
void AddButtons(SceneObject& page, LevelCompletePanel& panel, GameplayUIManager& ui) {
    const GameplayData& race = panel.gameplayData;
    // The season pass counts its title as a level, so its last race is the one before the last.
    const int races = race.TotalModeLevels - (race.gameMode == GameModes::SEASONPASS ? 1 : 0);
    // CurrentLevel counts from zero. With TotalModeLevels at 10, level 9 is the last in most
    // modes, but in the season pass races is 9 and level 8 is already the last.
    const bool isLast = race.CurrentLevel + 1 >= races;
    const bool cannotLeave =
        !isLast && (race.gameMode == GameModes::ELIMINATION || race.gameMode == GameModes::SEASONPASS);

    const auto left = AddButtonRow(page).At(anchor::BottomLeft, Margin, Margin);
    panel.leaderboardBtn = kit::Button(left, "complete.results", "RESULTS", Style::Secondary, "format-list-numbers");

    const auto row = AddButtonRow(page);
    const auto menu = kit::Button(row, "complete.menu", cannotLeave ? "CONTINUE" : "MENU", Style::Secondary,
                                  cannotLeave ? "" : "home");
    panel.LevelsButton = menu.Width(180).OnTap(ui, &GameplayUIManager::GoToMainMenu);
    panel.GoToMenuButton = menu;
    // This entry is added only when the player cannot leave, so the icons for restart and next sit
    // at positions 0 and 1 in one case and 1 and 2 in the other.
    if (cannotLeave) panel.fuelIcons.push_back(FuelPrice(menu));

    const auto garage = kit::Button(row, "complete.garage", "GARAGE", Style::Secondary, "wrench").Width(200);
    // completePanelRotatingReward is dereferenced here, so it must be set before the buttons are
    // built.
    panel.completePanelRotatingReward->missOutBtn = garage;
    panel.completePanelRotatingReward->missoutLabel = garage.Label();
    if (cannotLeave) garage.Hidden();

    const auto restart = IconButton(row, "complete.restart", "replay").Size(84, 64);
    panel.RestartButton = restart.OnTap(ui, &GameplayUIManager::RestartGame);
    panel.fuelIcons.push_back(FuelPrice(restart));

    const auto next = kit::Button(row, "complete.next", "NEXT RACE", Style::Primary, "flag-checkered");
    next.Width(250)->keys = {Key::Enter};
    panel.MainMenuBtn = next;
    // The price gets a group of its own so that nameNext can hide it whole, whatever state the
    // panel gives the icon inside.
    const auto price = kit::Group(next);
    panel.fuelIcons.push_back(FuelPrice(price));
    // Captures by copy because it runs after this function has returned. It keeps "NEXT RACE" when
    // the player cannot leave, or when races remain and no season pass event is set; otherwise the
    // button reads "DONE" and shows no price. isLast is fixed at building, but isSeasonPassEvent
    // is read when this runs.
    const auto nameNext = [=] {
        if (cannotLeave || (!isLast && !Data::gameSaveData.isSeasonPassEvent)) return;
        next.Label().text = "DONE";
        price.Hidden();
    };
    // After the other listeners: the licence card opens the season pass when this race has completed a cup.
    panel.resultsRecorded.Subscribe(panel, [&panel, nameNext] { panel.Invoke(nameNext, 0); });

    const auto hint = Badge(menu, "YOUR CAREER STARTS HERE »", palette::Gold).At(anchor::Left, -Gap).Hidden();
    // With the pivot on its right edge, the badge grows leftwards from a point one Gap left of the
    // menu button and does not cover it.
    hint.Rect().pivot.x = 1;
    // This tutorial step shows the hint and takes away the garage and restart buttons, which
    // leaves the menu as the way to go.
    panel.tutorialObjects.push_back({{.stepObjectActive = {hint}, .stepObjectDeactive = {garage, restart}}});
}

void AddTables(LevelCompletePanel& panel) {
    const auto [dialog, heading] = AddTableDialog(panel);
    panel.cupText = dialog.title;
    panel.levelFinishTimeTextTmp = Label(heading, "", Type::Tag);
    // The label's object is kept as well, so the time can be switched off and not just emptied.
    panel.raceTime = panel.levelFinishTimeTextTmp->Object();
    dialog.close.OnTap(panel, [&panel] { panel.screenLeaderboard->SetActive(false); });

    SceneObject& object = panel.Object();
    const GameModes mode = panel.gameplayData.gameMode;
    // Only the leaderboard component for the current mode is added, so the mode must be known
    // before this screen is built.
    if (mode == GameModes::CHAMPIONSHIP) {
        panel.leaderboardPanel = AddTable(dialog.body, object.Add<DisplayChampionLeaderboard>());
    } else if (mode == GameModes::ELIMINATION) {
        panel.leaderboardPanel = AddTable(dialog.body, object.Add<DisplayEliminationLeaderboard>(), true);
    } else {
        panel.leaderboardPanel = AddTable(dialog.body, object.Add<DisplayLeaderboard>());
    }

    const auto standings = Column(dialog.body);
    panel.championStandingPanel = standings;
    AddTable(standings, standings.Object().Add<DisplayStandingLeaderboard>()).Hidden();
    const auto swap = kit::Button(dialog.buttons, "results.standings", "STANDINGS", Style::Gold, "trophy");
    // The caption is set after ChampionStanding so that it reads the state that call leaves
    // behind. It names the table a tap would lead to: "THIS RACE" while the standings are up. The
    // reference stays valid because the text belongs to the button that is tapped.
    panel.championStandingButton = swap.Size(260, MinControl).OnTap(panel, [&panel, &caption = swap.Label()] {
        panel.ChampionStanding();
        caption.text = panel.isStandingLeaderboard ? "THIS RACE" : "STANDINGS";
    });
}

// Starts hidden. Closing it calls Continue on the pop-up, while the other button leaves for the
// garage.
void AddClassPopUp(LevelCompletePanel& panel, GameplayUIManager& ui) {
    const DialogParts dialog = Dialog(panel.Object(), "class", "A FASTER CLASS");
    panel.classMissMatchPopup.popupMissMatch = dialog.root.Hidden();
    panel.classMissMatchPopup.descriptionText = Paragraph(dialog.body, "");
    dialog.close.OnTap(panel, [&panel] { panel.classMissMatchPopup.Continue(); });
    kit::Button(dialog.buttons, "class.garage", "GARAGE", Style::Primary, "wrench")
        .OnTap(ui, &GameplayUIManager::GoToGarage);
}

}  // namespace

void BuildCompleteScreen(GameplayUIManager& ui) {
    auto& panel = AddScreen<LevelCompletePanel>(ui.Object(), "LevelCompletePanel", GameState::LEVELCOMPLETE);
    // Qualified because the using directive for kit also brings in a function called Canvas.
    ui.LevelCompletePanel = panel.Object().Get<kd::Canvas>();
    ui.panelsType.completeScreen = panel;
    panel.podiumSoundEmitter = panel.Object().Add<EventEmitter>(sounds::Podium);

    // The headline, summary and buttons hang on this page, while the class pop-up hangs on the
    // panel itself and can show when the page is hidden.
    const auto page = kit::Group(panel.Object(), "winningScreen");
    panel.winningScreen = page;
    AddHeadline(page, panel, "complete", "RACE COMPLETE", palette::Gold);
    const auto summary = AddSummary(page, panel);
    AddEarnings(summary, panel);
    AddVideoBonus(summary, panel);
    AddButtons(page, panel, ui);
    AddTables(panel);
    AddClassPopUp(panel, ui);
}

}  // namespace kd
