/*
 * Fills the profile page from the save data and writes the player's edits back.
 * InitializePlayerData redraws the fields at start and again whenever the page's state comes up.
 * The gender and licence setters it uses also store what they are given, so a redraw writes the
 * saved values back unchanged. The country goes through CountryValue, which settles the saved
 * region first and then derives the name, the dropdown and the flag from it. That region is one
 * number used as dropdown index, flag key and CountryNames value, so those orders must agree.
 */
#include "menus/settings/PlayerInfoScreen.h"

#include "foundation/data/Data.h"
#include "foundation/data/GameDataManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/GameplayServiceManager.h"

namespace kd {
namespace {

// The driven distance is kept in metres: 5000 gives about 3.107 miles here, or 5 on the kilometre
// branch.
constexpr double MilesPerMetre = 0.000621371;

// Without the service manager the button does nothing.
void ShowLeaderboard(LeaderboardID board) {
    if (GameplayServiceManager::instance) GameplayServiceManager::instance->ShowLeaderboard(board);
}

}  // namespace

void PlayerInfoScreen::PlayerInformation::InitializePlayerData(const std::string& name, const GameSaveData& saved) {
    playerNameField->SetValue(name);
    distanceDriven->text = saved.savedSpeedUnits == 1 ? FormatGrouped(saved.drivenDistance * MilesPerMetre, 3) + " M/h"
                                                      : FormatGrouped(saved.drivenDistance / 1000.0, 3) + " Km/h";
    // Clamped before the cast, because turning a floating-point value beyond the range of int64
    // into an integer is undefined. A negative time shows as zero, and 3725 seconds as 01:02:05.
    const auto seconds = std::int64_t(Clamp(saved.playTime, 0, 1e15));
    timeSpent->text = fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    countriesDropDown->SetValueWithoutNotify(saved.region);
    xPs->text = fmt::format("{} xps", saved.xP);
    GenderSettings(saved.playerGender);
    LicenseSettings(saved.licenseCategory);
    AgeSettings(saved.playersAge);
}

// A text other than these two leaves both toggles off but is stored all the same. On a redraw the
// argument is the saved string itself, so the last line assigns it to itself, which std::string
// allows.
void PlayerInfoScreen::PlayerInformation::GenderSettings(const std::string& gender) {
    maleToggle->SetOnWithoutNotify(gender == "Male");
    femaleToggle->SetOnWithoutNotify(gender == "Female");
    Saved().playerGender = gender;
}

// Needs a check mark for each licence, as at() throws on a shorter list. A number outside the list
// switches every licence off.
void PlayerInfoScreen::PlayerInformation::LicenseSettings(int license) {
    for (int i = 0; i < int(licenses.size()); ++i) {
        licenses[i]->SetActive(i == license);
        checkMarks.at(i)->color = i == license ? currentCheckmark : normalCheckmark;
    }
    Data::UpdateLicense(license);
}

// Only displays the age; AgeValueSettings does the storing.
void PlayerInfoScreen::PlayerInformation::AgeSettings(int age) {
    playersAgeSlider->SetValueWithoutNotify(float(age));
    ageValueText->text = fmt::format("{} Yrs", age);
}

void PlayerInfoScreen::OnStart() {
    UIBase::OnStart();
    // The options go in before any value is selected, so that the saved region has an entry to
    // point at.
    playerInfoData.countriesDropDown->SetOptions(GetAllCountries());
    playerInfoData.InitializePlayerData(gameplayData.PlayerName, Saved());
    CountryValue();
}

void PlayerInfoScreen::HandleGameStateChanged(GameState gamestate) {
    SettingsPage::HandleGameStateChanged(gamestate);
    if (gamestate == PanelUIState) playerInfoData.InitializePlayerData(gameplayData.PlayerName, Saved());
}

// Keeps the collection's order, since the position picked in the dropdown is saved as the region
// and later cast to CountryNames.
std::vector<std::string> PlayerInfoScreen::GetAllCountries() const {
    std::vector<std::string> names;
    for (const Country& country : countriesCollction.Countries) names.push_back(country.CountryName);
    return names;
}

void PlayerInfoScreen::EnterUserName() {
    const std::string name(Trim(playerInfoData.playerNameField->Value()));
    if (!name.empty()) gameData.PlayerName = name;
    // Writes the kept name back into the field, so "  Ann " turns into "Ann" and a blank entry
    // turns back into the old name.
    playerInfoData.playerNameField->SetValue(gameData.PlayerName);
    GameDataManager::instance->SaveUserName();
}

void PlayerInfoScreen::AgeValueSettings() {
    // The cast drops the fraction, so a slider at 24.7 stores and shows 24.
    playerInfoData.AgeSettings(Saved().playersAge = int(playerInfoData.playersAgeSlider->Value()));
}

void PlayerInfoScreen::ChooseLicenseCategory(int licenseNumber) {
    playerInfoData.LicenseSettings(licenseNumber);
    gameplayData.currentLicense = License(licenseNumber);
}

void PlayerInfoScreen::ChooseRegion() {
    Saved().region = playerInfoData.countriesDropDown->Value();
    CountryValue();
}

void PlayerInfoScreen::CountryValue() {
    GameSaveData& saved = Saved();
    const Ref<GameplayServiceManager> services = GameplayServiceManager::instance;
    if (!saved.persistentRegion.empty() || (services && !services->CountryName.empty())) {
        saved.region = int(GetEnumFromString(saved.persistentRegion));
    }
    // Everything from here on reads saved.region, so it must be settled above, or the name, the
    // dropdown and the flag could differ.
    gameplayData.MyCountryName = CountryNames(saved.region);
    playerInfoData.countriesDropDown->SetValueWithoutNotify(saved.region);
    playerInfoData.flag->sprite = Shared<FlagsCollection>().GetFlag(saved.region).FlagSprite;
}

CountryNames PlayerInfoScreen::GetEnumFromString(std::string_view name) {
    // Enumerator names hold no spaces, so "South Africa" is compared as "southafrica".
    const std::string wanted = ToLower(ReplaceAll(name, " ", ""));
    for (const CountryNames country : ValuesOf<CountryNames>()) {
        if (ToLower(NameOf(country)) == wanted) return country;
    }
    Log::Info("Invalid value for enum {}: {}", "CountryNames", name);
    return CountryNames(Saved().region);
}

void PlayerInfoScreen::ShowXP_leaderboard() {
    ShowLeaderboard(LeaderboardID::XPLeaderboard);
}

void PlayerInfoScreen::ShowDistance_leaderboard() {
    ShowLeaderboard(LeaderboardID::DistanceLeaderboard);
}

}  // namespace kd
