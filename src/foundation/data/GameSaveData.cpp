/*
 * Repairs a loaded settings record in place: choices outside their range return to their defaults,
 * while amounts are clamped to the nearest bound.
 */
#include "foundation/data/GameSaveData.h"

#include "foundation/data/CountryNames.h"
#include "platform/core/Math.h"

namespace kd {

void GameSaveData::BringIntoRange() {
    const GameSaveData fresh;
    // An fpsSaved of 7 becomes the default 1, because the nearest bound of a choice has no meaning
    // of its own.
    const auto keepUpTo = [&](int GameSaveData::*choice, int last) {
        if (this->*choice < 0 || this->*choice > last) this->*choice = fresh.*choice;
    };
    for (const auto choice :
         {&GameSaveData::savedThrottle, &GameSaveData::fpsSaved, &GameSaveData::anistropicTexturesSaved,
          &GameSaveData::antiAliasSaved, &GameSaveData::savedSpeedUnits, &GameSaveData::crashImpact}) {
        keepUpTo(choice, 1);
    }
    keepUpTo(&GameSaveData::savedControls, int(ControlMode::pc_keyboard));
    // This setting counts the other way round from Textures, but both end at 2, so the bound
    // holds.
    keepUpTo(&GameSaveData::textureResolutionSaved, int(Textures::QuaterResolution));
    keepUpTo(&GameSaveData::shadowsSaved, int(Shadows::HardAndSoftShadows));
    keepUpTo(&GameSaveData::region, int(CountryNames::Zimbabwe));
    if (!IsDeclared(currentDeviceTier)) currentDeviceTier = fresh.currentDeviceTier;

    for (float* share : {&musicVolume, &soundVolume, &engineVolume, &masterVolume, &sensitivityButtons,
                         &sensitivityTilt, &sensitivitySwipe, &screenResolutionSaved}) {
        *share = Clamp01(*share);
    }
    // The tank's size is settled before Fuel is clamped to it: a maxFuel of 0 becomes 10, and then
    // a Fuel of 14 becomes 10.
    if (maxFuel < 1) maxFuel = fresh.maxFuel;
    Fuel = Clamp(Fuel, 0, maxFuel);
    licenseCategory = Clamp(licenseCategory, 0, TopLicense);
    days = Clamp(days, 0, CalendarDays);
    dailyRewardCollectedCheck.resize(CalendarDays);
}

}  // namespace kd
