/*
 * Builds the interface that interrupts a race: the manager's message box and reward pop-up, the
 * short notices, the crash caption and the revive offer. Each builder makes a disabled canvas,
 * hangs the widgets under it and stores them in the fields of a panel component or of the
 * GameplayUIManager. Texts left blank here are filled through those fields later. Taps go straight
 * to member functions of the panel, the video component or the RaceManager.
 */
#include "content/screens/race/RaceInterface.h"
#include "content/screens/race/RaceScreens.h"
#include "race/RaceManager.h"
#include "race_ui/AcknowledgePopup.h"
#include "race_ui/ManagerPanel.h"
#include "services/WatchRewardedVideo.h"

namespace kd {
namespace {

using kit::Type;
namespace palette = kit::palette;

/// The box closes as the typing ends, so blanks at the end give the player time to read.
std::string Briefing(std::string text) {
    // Counted in characters because the typing speed sets the pause: a 100-character text becomes
    // 270 long, and a larger number keeps the box open longer.
    constexpr int ReadingTime = 170;  // characters
    return text + std::string(ReadingTime, ' ');
}

// The group `root` is what messageBox refers to, so switching it also switches the tap area, which
// is its child.
void AddMessageBox(ManagerPanel& panel, bool tapToContinue) {
    const auto root = kit::Group(panel.Object(), "message");
    panel.messageBox = root;
    const auto box =
        kit::Row(root, 18).At(anchor::BottomLeft, kit::Margin, 104).Size(620, 170).Padding(Edges::Sides(24, 16));
    kit::Card(box).Floating();
    kit::Icon(kit::Box(box, palette::Accent, {.radius = 1000}).Size(84, 84), "headset", 54);
    const auto words = kit::Column(box, 4).Flex();
    panel.welcomeText = kit::Label(words, "RACE MANAGER", Type::Heading).Align(anchor::Left).Tint(palette::Gold);
    panel.messageText = kit::Paragraph(words, "").Flex().Align(anchor::TopLeft).Named("manager.message");
    // Without the tap, panel.tapToContinue stays as ManagerPanel initialised it, so code that uses
    // it must allow for that.
    if (!tapToContinue) return;
    kit::Label(words, "Tap to continue", Type::Caption).Align(anchor::Right);
    // Hung on `root` and not on the 620 by 170 box, so that a tap beside the box counts too.
    panel.tapToContinue = kit::TapArea(root, "manager.continue");
}

// The corner cross and the OK button run the same ClosePopupPanel, so both ways out leave the
// panel in the same state.
void AddRewardPopUp(ManagerPanel& panel) {
    const auto dialog = kit::Dialog(panel.Object(), "manager", "");
    panel.popupPanel = dialog.root;
    panel.headerText = dialog.title;
    panel.rewardImage = kit::Picture(dialog.body, {}, ImageFit::Contain).Height(240);
    panel.rewardClassTxt = kit::Label(dialog.body, "", Type::Heading).Tint(palette::Gold);
    panel.ManagerInstructions = kit::Paragraph(dialog.body, "").Named("manager.instructions");
    dialog.close.OnTap(panel, &ManagerPanel::ClosePopupPanel);
    kit::Button(dialog.buttons, "manager.ok", "OK").OnTap(panel, &ManagerPanel::ClosePopupPanel);
}

}  // namespace

ManagerPanel& BuildManagerPanel(SceneObject& parent, bool tapToContinue) {
    // Five above the order of the revive offer, which uses PopUp itself.
    const auto canvas = kit::Canvas(parent, "ManagerPanel", kit::order::PopUp + 5);
    canvas->SetEnabled(false);
    auto& panel = canvas.Object().Add<ManagerPanel>();
    panel.knockoutText =
        Briefing("This one is a knockout. Each time the clock runs out, the rider in last place is gone. Stay ahead!");
    panel.quickoutText = Briefing("Just you and one rival today. The first across the line takes it all.");
    AddMessageBox(panel, tapToContinue);
    AddRewardPopUp(panel);
    return panel;
}

void race_screens::BuildAnnouncements(GameplayUIManager& ui) {
    const auto canvas = kit::Canvas(ui.Object(), "Announcements", kit::order::Hud + 2);
    canvas->SetEnabled(false);
    auto& popup = canvas.Object().Add<AcknowledgePopup>();
    // The band starts inactive. Activating it plays the flash from AddFlash, whose last cue
    // deactivates it again after 2.2 seconds, so the next notice can activate it anew.
    const auto band = kit::Group(canvas).At(anchor::Center, 0, 110).Size(860, 84).Hidden();
    AddBand(band);
    AddFlash(band, 2.2f, AcknowledgePopup::Animation);
    popup.popUp = band;
    popup.acknowledgeText = kit::Label(band, "", Type::Title).Fill(Edges::Sides(120)).Named("race.notice");
    popup.acknowledgeImage = kit::Picture(band).Size(400, 48).Named("race.announcement");
    // Fills popup.playerRanks with the images it creates, and sits left of the centre, beside the
    // notice text.
    AddPlace(band, popup.playerRanks, 44).At(anchor::Center, -266);
    popup.finalLap = Sprite::Lettering("FINAL LAP");
    popup.youWin = Sprite::Lettering("YOU WIN");
    popup.wrongWay = Sprite::Lettering("WRONG WAY");
    popup.playerElimination = Sprite::Lettering("YOU ARE OUT");
    popup.opponentElemination = Sprite::Lettering("KNOCKED OUT");

    const auto crash = kit::Canvas(ui.Object(), "Crash");
    crash->SetEnabled(false);
    ui.CrashPanel = crash;
    kit::Label(crash, "CRASH", Type::Hero).At(anchor::Center, 0, 110).Tint(palette::Accent);
}

void race_screens::BuildReviveOffer(GameplayUIManager& ui) {
    const auto canvas = kit::Canvas(ui.Object(), "Revive", kit::order::PopUp);
    canvas->SetEnabled(false);
    ui.ReviveCanvas = canvas;
    const auto dialog = kit::Dialog(canvas, "revive", "YOU ARE LAST!");
    kit::Icon(dialog.body, "heart-pulse", 96, palette::Accent);
    kit::Paragraph(dialog.body, "The clock is about to knock you out. Watch a video to wind it back and race on.");

    // Looks up RaceManager::instance at the tap, not while the interface is built, so the lambda
    // needs no capture. The cross and GIVE UP share it: closing the offer means declining it.
    const auto decline = [] { RaceManager::instance->EliminatePlayerOnVideo(); };
    dialog.close.OnTap(ui, decline);
    kit::Button(dialog.buttons, "revive.decline", "GIVE UP", kit::Style::Secondary).OnTap(ui, decline);
    const auto button = kit::VideoButton(dialog.buttons, "revive.video", "REVIVE");
    // The component lives on the button itself, so the tap handler and its target go away
    // together.
    auto& video = button.Object().Add<WatchRewardedVideo>();
    video.rewardedValue = NonConsumeableAds::Revive;
    video.SucessValue = 1;
    video.isResetCounter = true;
    button.OnTap(video, &WatchRewardedVideo::WatchVideo);
}

}  // namespace kd
