/*
 * Builds the profile page, where the player edits personal details and reads records.
 * AddProfilePage makes the screen and the page, then AddRider and AddRecords each add a section
 * and store its widgets in the screen's playerInfoData, through which PlayerInfoScreen can reach
 * them. Edits go to that screen's handlers, while the trophy cabinet is opened by the menu.
 */
#include "content/screens/menu/MenuParts.h"
#include "content/screens/menu/MenuScreens.h"
#include "menus/settings/PlayerInfoScreen.h"

namespace kd {
namespace {

using namespace kit;

/// By licence number.
constexpr std::array Licences{"ROOKIE", "AMATEUR", "SEMI PRO", "PRO", "CHAMPION", "LEGEND"};

void AddRider(SceneObject& page, PlayerInfoScreen& screen) {
    PlayerInfoScreen::PlayerInformation& info = screen.playerInfoData;
    const auto section = Section(page, "RIDER", "account-circle");

    info.playerNameField = kit::Input(SettingRow(section, "NAME").Flex(), "profile.name", "Your name");
    // The event brings the text, but EnterUserName takes no argument, so the lambda drops it.
    info.playerNameField->editEnded.Subscribe(screen, [&screen](const std::string&) { screen.EnterUserName(); });

    const auto country = SettingRow(section, "COUNTRY").Flex();
    info.flag = kit::Flag(country).Size(56, 52);
    info.countriesDropDown =
        kit::Dropdown(country, "profile.country").OnChange(screen, &PlayerInfoScreen::ChooseRegion);

    const auto age = SettingRow(section, "AGE").Flex();
    // The age moves in whole years from 5 to 80, both ends included.
    info.playersAgeSlider =
        kit::Slider(age, "profile.age", 5, 80, 1).OnChange(screen, &PlayerInfoScreen::AgeValueSettings);
    info.ageValueText = Readout(age, "profile.ageValue", 84);

    const auto gender = Row(SettingRow(section, "GENDER").Flex(), 0);
    // The handler gets "Male" or "Female", not the capitals on the button, so a label can be
    // reworded without changing the value passed on.
    info.maleToggle =
        Choice(gender, "profile.male", "MALE").Width(160).OnTap(screen, &PlayerInfoScreen::ChooseGender, "Male");
    info.femaleToggle =
        Choice(gender, "profile.female", "FEMALE").Width(160).OnTap(screen, &PlayerInfoScreen::ChooseGender, "Female");
}

// Each pass adds one check mark and one badge, so a place means the same licence in checkMarks and
// in licenses: place 2 is SEMI PRO in both. The badges all carry the same name, so they are told
// apart by place alone.
void AddLicence(SceneObject& section, PlayerInfoScreen::PlayerInformation& info) {
    const auto row = SettingRow(section, "LICENCE", "certificate").Flex();
    info.currentCheckmark = palette::Gold;
    info.normalCheckmark = palette::Line;
    const auto marks = Row(row, 2);
    for (const char* name : Licences) {
        info.checkMarks.push_back(Icon(marks, "check-circle", 26));
        info.licenses.push_back(Badge(row, name, palette::Gold).Named("profile.licence"));
    }
}

void AddRecords(SceneObject& page, MainMenuUIHandler& menu, PlayerInfoScreen& screen) {
    PlayerInfoScreen::PlayerInformation& info = screen.playerInfoData;
    const auto section = Section(page, "RECORDS", "trophy");
    AddLicence(section, info);
    info.distanceDriven = Readout(SettingRow(section, "DISTANCE", "road-variant").Flex(), "profile.driven", 260);
    info.timeSpent = Readout(SettingRow(section, "TIME PLAYED", "clock").Flex(), "profile.time", 260);
    info.xPs = Readout(SettingRow(section, "EXPERIENCE", "chevron-double-up").Flex(), "profile.experience", 260);
    AddLeaderboardButtons(Row(section, 4).Height(72), "profile", menu);
    kit::Button(section, "profile.trophies", "TROPHY CABINET", Style::Gold, "trophy")
        .Wide()
        .OnTap(menu, &MainMenuUIHandler::OpenTrophyCabinetPanel);
}

}  // namespace

void AddProfilePage(MainMenuUIHandler& menu) {
    auto& screen = AddMenuScreen<PlayerInfoScreen>(menu, menu.PlayerProfile, GameState::PLAYER_INFORMATION);
    menu.panelsType.playerInfoScreen = screen;
    const auto page = MenuPage(menu, screen, "profile", "PROFILE");
    AddRider(page, screen);
    AddRecords(page, menu, screen);
}

}  // namespace kd
