#pragma once

#include "foundation/data/FlagsCollection.h"
#include "menus/settings/SettingsPage.h"
#include "platform/core/Color.h"

namespace kd {

class Dropdown;
class Image;
class InputField;
class Slider;

/// The player's profile: name, age, gender and country to edit; licence, distance, time and experience to read.
class PlayerInfoScreen : public SettingsPage {
public:
    struct PlayerInformation {
        Ref<InputField> playerNameField;
        Ref<Slider> playersAgeSlider;
        Ref<Text> ageValueText;
        Ref<Toggle> maleToggle, femaleToggle;
        // By licence number.
        std::vector<Ref<SceneObject>> licenses;
        std::vector<Ref<Image>> checkMarks;
        Color currentCheckmark, normalCheckmark;
        Ref<Dropdown> countriesDropDown;
        Ref<Image> flag;
        Ref<Text> distanceDriven, timeSpent, xPs;

        void InitializePlayerData(const std::string& name, const GameSaveData& saved);
        void GenderSettings(const std::string& gender);
        void LicenseSettings(int license);
        void AgeSettings(int age);
    };

    CountriesCollction& countriesCollction = Shared<CountriesCollction>();
    PlayerInformation playerInfoData;

    void HandleGameStateChanged(GameState gamestate) override;

    /// An empty name keeps the old one.
    void EnterUserName();
    void AgeValueSettings();
    void ChooseGender(const std::string& gender) { playerInfoData.GenderSettings(gender); }
    void ChooseLicenseCategory(int licenseNumber);
    void ChooseRegion();
    /// A country that the lookup has found holds over the player's choice.
    void CountryValue();

    void ShowXP_leaderboard();
    void ShowDistance_leaderboard();

private:
    void OnStart() override;

    std::vector<std::string> GetAllCountries() const;
    /// Ignores case and spaces. An unknown name gives the saved region.
    static CountryNames GetEnumFromString(std::string_view name);
};

}  // namespace kd
