/*
 * Builds two settings pages: sound and display, and advanced graphics. Each public builder creates
 * its screen, records it in the menu's panelsType and fills sections with rows. Small local
 * lambdas make the repeated rows, wire each control to a handler of the screen and return the
 * widgets, which are stored in the screen's content structures. The controls get no values here,
 * so showing the saved settings is left to the screens.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/settings/AdvanceSettingsScreen.h"
#include "menus/settings/SoundsDisplayScreen.h"

namespace kd {
namespace {

using namespace kit;

/// Six of these fill a section.
constexpr float RowHeight = 76;

// The fixed height keeps rows with different controls aligned. Six rows come to 6 x 76 = 456, gaps
// not counted.
Widget<Image> Setting(SceneObject& section, std::string name, std::string_view icon) {
    return SettingRow(section, std::move(name), icon).Height(RowHeight);
}

void AddSoundSection(SceneObject& page, SoundsDisplayScreen& screen) {
    SoundsDisplayScreen::SoundsSettings& content = screen.soundsDetailsContent;
    const auto section = Section(page, "SOUND", "volume-high");
    // Builds a row and returns its slider and readout as a pair, so that the screen keeps both
    // under one name. The readout's name is derived from the slider's: sound.master gives
    // sound.masterValue. These rows flex, so the four of them divide the height of the section and
    // do not use RowHeight.
    const auto volume = [&](const std::string& id, std::string name, std::string_view icon,
                            void (SoundsDisplayScreen::*handler)(float)) {
        const auto row = SettingRow(section, std::move(name), icon).Flex();
        const auto slider = kit::Slider(row, id).Width(270).OnChange(screen, handler);
        return SoundsDisplayScreen::VolumeRow{slider, Readout(row, id + "Value")};
    };
    content.master = volume("sound.master", "MASTER", "volume-medium", &SoundsDisplayScreen::SetMasterVolume);
    content.music = volume("sound.music", "MUSIC", "music-note", &SoundsDisplayScreen::SetMusicVolume);
    content.sound = volume("sound.effects", "EFFECTS", "bullhorn", &SoundsDisplayScreen::SetSoundVolume);
    content.engine = volume("sound.engine", "ENGINE", "engine", &SoundsDisplayScreen::SetEngineVolume);
}

void AddDisplaySection(SceneObject& page, SoundsDisplayScreen& screen) {
    SoundsDisplayScreen::SoundsSettings& content = screen.soundsDetailsContent;
    SoundsDisplayScreen::GraphicsSettings& graphics = screen.graphicsDetailsContent;
    const auto section = Section(page, "DISPLAY", "monitor");

    // Three choices of 112 make 336, as do the two of 168 in the speed row below, so both rows
    // have controls of equal width.
    graphics.graphicLevels = Choices(Setting(section, "QUALITY", "image"), "sound.quality", {"LOW", "MID", "HIGH"},
                                     screen, &SoundsDisplayScreen::GraphicsToggle, 112);
    // Finds the text inside a choice that is already built, so it can run only after graphicLevels
    // is filled. The tier follows the order of the labels: 0 is LOW, 1 is MID and 2 is HIGH.
    const auto caption = [&](int tier) { return graphics.graphicLevels[tier]->Object().FindInChildren<Text>(); };
    graphics.low = caption(0);
    graphics.mid = caption(1);
    graphics.high = caption(2);
    graphics.notSupportiveLevelText = Notice(screen.Object(), "This device runs on low quality only");

    screen.driveDetailsContent.drivingUnits =
        Choices(Setting(section, "SPEED", "speedometer"), "sound.unit", {"KM/H", "MPH"}, screen,
                &SoundsDisplayScreen::DriveUnitToggle, 168);

    // The label between the two arrows has a fixed width, so the arrows stay in place when a
    // longer or shorter language name is shown.
    const auto language = Setting(section, "LANGUAGE", "translate");
    content.languages = {"English (UK)", "English (US)"};
    IconButton(language, "sound.previous", "chevron-left").OnTap(screen, &SoundsDisplayScreen::Previous);
    content.languagesText = Label(language, "").Width(176).Named("sound.language");
    IconButton(language, "sound.next", "chevron-right").OnTap(screen, &SoundsDisplayScreen::Next);

    // Adds a row with a short explanation before its switch. The three aids, with quality, speed
    // and language above, make up the six rows that fill the section.
    const auto aid = [&](std::string id, std::string name, std::string_view icon, std::string effect, auto handler) {
        const auto row = Setting(section, std::move(name), icon);
        Label(row, std::move(effect), Type::Caption);
        return Switch(row, std::move(id)).OnTap(screen, handler);
    };
    content.radars = aid("sound.radars", "RADARS", "radar", "Map and rank badges", &SoundsDisplayScreen::Radars);
    content.guides = aid("sound.guides", "GUIDES", "directions", "Warnings of bends", &SoundsDisplayScreen::Guides);
    content.guidelines =
        aid("sound.guidelines", "GUIDELINES", "road-variant", "Arrows on the road", &SoundsDisplayScreen::Guidelines);
}

}  // namespace

void AddSoundsDisplayPage(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<SoundsDisplayScreen>(menu, menu.SoundsDisplay, GameState::SOUNDS_DISPLAY);
    menu.panelsType.soundsDisplayScreen = screen;
    const auto page = MenuPage(menu, screen, "sound", "SOUND & DISPLAY");
    AddSoundSection(page, screen);
    AddDisplaySection(page, screen);
}

void AddGraphicsPage(MainMenuUIHandler& menu) {
    using Screen = AdvanceSettingsScreen;
    auto& screen = AddMenuScreen<Screen>(menu, menu.AdvanceGraphics, GameState::ADVANCE_GRAPHICS);
    menu.panelsType.advanceGraphicsScreen = screen;
    Screen::AdvanceGraphicsSettings& content = screen.advanceGraphicsContent;
    const auto section = Section(MenuPage(menu, screen, "graphics", "GRAPHICS"), "ADVANCED", "tune");

    constexpr float ChoicesWidth = 540;
    // Divides the same 540 among the labels, so two get 270 each and three get 180, and the rows
    // line up whatever their number of choices. The list must not be empty, since its size is the
    // divisor.
    const auto choices = [&](std::string name, std::string_view icon, std::string_view id,
                             const std::vector<std::string>& labels, auto handler) {
        return Choices(Setting(section, std::move(name), icon), id, labels, screen, handler,
                       ChoicesWidth / float(labels.size()));
    };
    content.fps = choices("FRAME RATE", "speedometer", "graphics.fps", {"30 FPS", "60 FPS"}, &Screen::FpsSelection);
    content.anistropicTexture =
        choices("ANISOTROPIC FILTERING", "road-variant", "graphics.filter", {"OFF", "ON"}, &Screen::AnistropicTextures);
    content.antiAliasing = choices("ANTI-ALIASING", "blur", "graphics.smooth", {"OFF", "2X"}, &Screen::AntiAlias);
    content.shadows =
        choices("SHADOWS", "weather-sunset", "graphics.shadows", {"OFF", "HARD", "SOFT"}, &Screen::ShadowsSettings);
    content.textures =
        choices("TEXTURES", "texture", "graphics.textures", {"LOW", "MEDIUM", "HIGH"}, &Screen::TexturesMipMapping);

    const auto resolution = Setting(section, "RESOLUTION SCALE", "monitor");
    // From 0.4 to 1 in steps of 0.05 there are twelve steps, so the slider has thirteen positions.
    content.resolutionSlider = kit::Slider(resolution, "graphics.resolution", 0.4f, 1, 0.05f)
                                   .Width(ChoicesWidth - 100)
                                   .OnChange(screen, &Screen::SetResolution);
    // The slider's 440, a space of Gap and this 100 - Gap add up to 540 again, so the row ends
    // level with the choices above. A change to the slider's width has to be balanced here.
    content.resolutionValueText = Readout(resolution, "graphics.resolutionValue", 100 - Gap);

    // Completes a fixed sentence, so the argument has to read on from it, as in "This device
    // cannot run shadows". The notice belongs to the screen's object and not to the section, where
    // it would take up a row.
    const auto notice = [&](std::string_view what) {
        return Notice(screen.Object(), fmt::format("This device cannot run {}", what));
    };
    content.highFpsNotSupportive = notice("60 frames a second");
    content.anistropicOnNotSupportive = notice("anisotropic filtering");
    content.antiAliasNotSupportive = notice("anti-aliasing");
    content.shadowsNotSupportive = notice("shadows");
    content.fullTextureNotSupportive = notice("finer textures");
}

}  // namespace kd
