/*
 * Builds the screen for a lost race: the failed objective, time, experience and coins, two video
 * offers, and buttons to retry or leave. Widgets are stored in LevelFailPanel, whose methods
 * answer the videos and the results button, while restart and menu go to GameplayUIManager. The
 * page and the results table take turns, since closing the table brings the page back.
 */
#include "content/screens/race/ResultParts.h"
#include "content/screens/race/ResultScreens.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/results/CompletePanelRotatingReward.h"
#include "race_ui/results/Leaderboard.h"
#include "race_ui/results/LevelFailPanel.h"

namespace kd {

using namespace kit;
using namespace results;

namespace {

void AddOutcome(SceneObject& summary, LevelFailPanel& panel) {
    const auto cross = AddObjectiveLine(summary, panel, "fail").Tint(palette::Accent);
    cross->sprite = Sprite::Icon("close-circle");
    // Both status fields point to the one cross, so hiding or recolouring it through either
    // affects both.
    panel.objectiveStatusImg1 = panel.objectiveStatusImg2 = cross;
    panel.levelFinishTimeText = panel.FinishTimeText =
        Label(AddLine(summary, "TIME"), "", Type::Heading).Named("fail.time");

    const auto experience = AddLine(summary, "XP AT STAKE");
    // Despite its name, btn2xReward is the "CLAIMED" badge, hidden until the experience is
    // claimed; the button to tap is btn2xRewardButton below.
    panel.btn2xReward = Badge(experience, "CLAIMED", palette::Good).Hidden();
    panel.xpsInLevel = Amount(experience, Currency::Xp).Named("fail.xp");
    panel.levelRewardText = Amount(AddLine(summary, "COINS"), Currency::Coins).Named("fail.coins");

    const auto bonus = VideoButton(summary, "fail.xpvideo", "CLAIM XP").Size(300, MinControl);
    // Moves the icon and caption to the left through the layout that holds the caption, which
    // frees the right end for the amount. It depends on the label being a direct child of that
    // layout.
    bonus.Label().Object().Parent()->Get<Layout>().alignment = anchor::Left;
    panel.btn2xRewardButton = bonus;
    panel.levelReward2xText = Label(bonus, "", Type::Heading).At(anchor::Right, -Margin);
    OfferVideo(bonus).Subscribe(panel, &LevelFailPanel::Set2xRewardData);
}

void AddConsolation(SceneObject& summary, LevelFailPanel& panel) {
    const OfferParts offer = AddOffer(summary, panel, "fail");
    panel.consolationOffer = offer.root;
    offer.videoWatched.Subscribe(panel, &LevelFailPanel::AddVideoRewardOnLevelFail);

    // Must follow AddOffer and needs the pointer to be set. The garage button gets no tap handler
    // here; it is handed to this component together with its label.
    CompletePanelRotatingReward& needle = *panel.completePanelRotatingReward;
    const auto garage = kit::Button(offer.side, "fail.garage", "UPGRADE", Style::Gold, "wrench").Size(210, MinControl);
    needle.levelFailPanel = panel;
    needle.missOutBtn = garage;
    needle.missoutLabel = garage.Label();
}

void AddButtons(SceneObject& page, LevelFailPanel& panel, GameplayUIManager& ui) {
    const auto row = AddButtonRow(page);
    kit::Button(row, "fail.results", "RESULTS", Style::Secondary, "format-list-numbers")
        .OnTap(panel, &LevelFailPanel::ShowLeaderboardScreen);
    kit::Button(row, "fail.menu", "MENU", Style::Secondary, "home")
        .Width(180)
        .OnTap(ui, &GameplayUIManager::GoToMainMenu);

    const auto restart = kit::Button(row, "fail.restart", "TRY AGAIN", Style::Primary, "replay").Width(250);
    // Enter triggers a restart here, as it triggers the next race on the complete screen.
    restart.OnTap(ui, &GameplayUIManager::RestartGame)->keys = {Key::Enter};
    FuelPrice(restart);
}

void AddRaceTable(LevelFailPanel& panel) {
    const DialogParts dialog = AddTableDialog(panel).dialog;
    panel.rookieCupText = dialog.title;
    AddTable(dialog.body, panel.Object().Add<DisplayLeaderboard>());
    // The page is switched on again by hand, because hiding the table alone would leave the player
    // with no buttons.
    dialog.close.OnTap(panel, [&panel] {
        panel.screenLeaderboard->SetActive(false);
        panel.looserScreen->SetActive(true);
    });
}

}  // namespace

void BuildFailScreen(GameplayUIManager& ui) {
    auto& panel = AddScreen<LevelFailPanel>(ui.Object(), "LevelFailPanel", GameState::LEVELFAIL);
    ui.LevelFailPanel = panel.Object().Get<kd::Canvas>();
    ui.panelsType.failedScreen = panel;

    const auto page = kit::Group(panel.Object(), "looserScreen");
    panel.looserScreen = page;
    // Added before the other children so that it darkens the race behind them and not the texts
    // themselves.
    Scrim(page, 0.5f);
    AddHeadline(page, panel, "fail", "RACE LOST", palette::Accent);
    const auto summary = AddSummary(page, panel);
    AddOutcome(summary, panel);
    AddConsolation(summary, panel);
    AddButtons(page, panel, ui);
    AddRaceTable(panel);
}

}  // namespace kd
