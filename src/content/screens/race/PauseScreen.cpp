/*
 * Builds the pause panel: a stage card on the left, and on the right the settings above the menu,
 * restart and resume buttons. The helpers create the widgets and store them in the PausePanel and
 * its PauseContentUpdate, which the panel uses to show the current values. Choices and sliders
 * report back to the PausePanel, while the three buttons call the GameplayUIManager. The order in
 * which choices are added matters, because each passes its position in the list to its handler.
 */
#include "content/screens/race/RaceScreens.h"
#include "content/screens/race/ResultParts.h"
#include "platform/device/Device.h"
#include "race_ui/PausePanel.h"
#include "race_ui/results/Leaderboard.h"

namespace kd::race_screens {
namespace {

using kit::Type;

/// The left column, which the MREC ends.
constexpr float StageWidth = 300;

void AddStageCard(SceneObject& canvas, PausePanel& panel) {
    PauseContentUpdate& content = panel.pauseContentData;
    // Placed one gap below the header, and inset by the same margin that BuildPause uses to work
    // out where the right side begins.
    const auto card = kit::Column(canvas, 6).At(anchor::TopLeft, kit::Margin, -kit::HeaderHeight - kit::Gap);
    card.Size(StageWidth, 330).Padding(Edges::Sides(22, 18)).Align(anchor::TopLeft).Enters(kit::From::Left);
    kit::Card(card).Floating();
    const auto line = [&](Type type) { return kit::Label(card, "", type).Align(anchor::Left); };

    content.cupTypeText = kit::Badge(card, "").Named("pause.cup");
    content.cupTypeText->capitals = true;
    content.levelNumberText = line(Type::Title).Named("pause.stage");
    panel.trackDetailsText.trackName = line(Type::Heading);
    panel.trackDetailsText.country = line(Type::Caption);
    kit::Divider(card);
    content.objectiveDescriptionText = kit::Paragraph(card, "").Flex().Align(anchor::Left).Named("pause.objective");

    const auto figures = kit::Row(card).Height(44);
    // Must exist before the next line, because AddPlace writes the digit and suffix images into
    // its playerRanks by reference.
    panel.playerRanks = panel.Object().Add<DisplayPlayerRanks>();
    AddPlace(figures, panel.playerRanks->playerRanks, 36).Height(36);
    kit::Spacer(figures);
    content.totalRewardText = kit::Amount(figures, kit::Currency::Coins).Named("pause.reward");
    content.totalPassesText = kit::Amount(figures, kit::Currency::Passes);
}

// Adds one choice per control mode. ControlsToggle receives the index of the choice, so the order
// of `modes` is part of the contract with PausePanel.
void AddControlChoices(SceneObject& settings, PausePanel& panel) {
    PauseContentUpdate& content = panel.pauseContentData;
    // The gap of -4 makes neighbours overlap slightly: three choices of 138 take 406 units, four
    // take 540.
    const auto row = kit::Row(kit::SettingRow(settings, "CONTROLS", "gamepad-variant"), -4);
    std::vector<std::pair<std::string, std::string>> modes{{"tap", "BUTTONS"}, {"tilt", "TILT"}, {"swipe", "SWIPE"}};
    // Appended last so that the indexes 0 to 2 of the other modes stay the same with or without a
    // keyboard. The device is asked once, while the panel is built.
    if (Shared<Device>().hasKeyboard) modes.emplace_back("keyboard", "KEYS");
    for (const auto& [id, label] : modes) {
        const auto choice = kit::Choice(row, "pause." + id, label).Width(138);
        content.controlsImages.emplace_back(choice->shownWhenOn->Get<Image>());
        // size() is read before push_back adds the entry, so the first choice passes 0, the second
        // 1. controlsImages grows in step, and one index fits both lists.
        content.controls.push_back(choice.OnTap(panel, &PausePanel::ControlsToggle, int(content.controls.size())));
    }
}

// Works like the control choices, with three lists in step: index 0 is LOW, 1 is MEDIUM and 2 is
// HIGH in the images, the texts and the buttons.
void AddGraphicsChoices(SceneObject& settings, PausePanel& panel) {
    PauseContentUpdate& content = panel.pauseContentData;
    const auto row = kit::Row(kit::SettingRow(settings, "GRAPHICS", "monitor"), -4);
    for (const std::string label : {"LOW", "MEDIUM", "HIGH"}) {
        // The id comes from the label, as in "pause.low" for LOW, so rewording a label also
        // renames its widget.
        const auto choice = kit::Choice(row, "pause." + ToLower(label), label).Width(138);
        content.graphicSelectedImages.emplace_back(choice->shownWhenOn->Get<Image>());
        content.graphicLevelTexts.emplace_back(choice.Label());
        content.graphicLevels.push_back(
            choice.OnTap(panel, &PausePanel::GraphicsToggle, int(content.graphicLevels.size())));
    }
}

void AddSliders(SceneObject& settings, PausePanel& panel) {
    PauseContentUpdate& content = panel.pauseContentData;
    const auto figure = [](SceneObject& row) {
        return kit::Label(row, "", Type::Heading).Width(92).Align(anchor::Right);
    };

    const auto sensitivity = kit::SettingRow(settings, "", "tune");
    // The row is created with a blank caption, and the panel keeps the label so that the caption
    // can be set later.
    content.sensitivityText = sensitivity.Label();
    content.sensitivityText->capitals = true;
    content.sensitivitySlider =
        kit::Slider(sensitivity, "pause.sensitivity", 0.1f, 1, 0.05f).OnChange(panel, &PausePanel::SetSensitivityValue);
    content.sensitivityAmountext = figure(sensitivity).Named("pause.sensitivityvalue");

    // Called between the two sliders because rows stack in the order they are added: sensitivity,
    // graphics, volume.
    AddGraphicsChoices(settings, panel);

    const auto volume = kit::SettingRow(settings, "VOLUME", "volume-high");
    // SetMasterVolume is called without the slider's value, so a lambda stands in for the member
    // pointer. It holds a reference to the panel, which must outlive the slider.
    content.masterSlider = kit::Slider(volume, "pause.volume").OnChange(panel, [&panel] { panel.SetMasterVolume(); });
    content.masterPercentText = figure(volume).Named("pause.volumevalue");
}

}  // namespace

void BuildPause(GameplayUIManager& ui) {
    auto& panel = kit::AddScreen<PausePanel>(ui.Object(), "Pause", GameState::PAUSED);
    SceneObject& canvas = panel.Object();
    ui.PausedPanel = canvas.Get<Canvas>();
    kit::Scrim(canvas, 0.8f);
    kit::MrecSpace(canvas);
    panel.TitleObject = kit::Label(canvas, "PAUSED", Type::Hero).At(anchor::TopLeft, kit::Margin, -6);
    AddStageCard(canvas, panel);

    // Leaves out the stage card, 300 wide, with a margin on each side of it, so the settings are
    // centred in the space that remains and not on the whole screen.
    const auto side = kit::Group(canvas).Fill({StageWidth + 2 * kit::Margin, 0, kit::Margin, 0});
    const auto column = kit::Column(side, 28).At(anchor::Center).Width(880).Enters(kit::From::Right);
    const auto settings = kit::Column(column, 10).Padding(Edges::All(22));
    kit::Card(settings).Floating();
    AddControlChoices(settings, panel);
    AddSliders(settings, panel);

    const auto buttons = kit::Row(column, 16);
    kit::Button(buttons, "pause.menu", "MENU", kit::Style::Secondary, "home")
        .Flex()
        .OnTap(ui, &GameplayUIManager::GoToMainMenu);
    const auto restart = kit::Button(buttons, "pause.restart", "RESTART", kit::Style::Secondary, "replay");
    panel.fuelIcon = kit::FuelPrice(restart.Flex().OnTap(ui, &GameplayUIManager::RestartGame));
    const auto resume = kit::Button(buttons, "pause.resume", "RESUME", kit::Style::Primary, "play");
    // Escape, P and Enter act as a tap on this button and so take the same path through
    // ResumeGame.
    resume.Flex(1.3f).OnTap(ui, &GameplayUIManager::ResumeGame)->keys = {Key::Escape, Key::P, Key::Enter};

    // Hung on `side` and not on the column, so it is placed against the bottom of the right area
    // and takes no room among the settings and buttons.
    panel.pauseContentData.notSupportiveLevelText = kit::Notice(side, "This device supports low graphics only")
                                                        .Named("pause.notice")
                                                        .At(anchor::Bottom, 0, kit::Margin);
}

}  // namespace kd::race_screens
