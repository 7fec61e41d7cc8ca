/*
 * Gives the badge the flag of the player's country when the camera arrives, and logs that country
 * on enabling.
 */
#include "race_ui/spare/PlayerRadar.h"

namespace kd {

void PlayerRadar::OnEnable() {
    RadarHUD::OnEnable();
    Log::Info("::::::::MyCountryName Int:::::::{}", PlayerCountry());
}

void PlayerRadar::OnCameraReference(Ref<SceneObject> camera) {
    Log::Info("MyCountryName Int:::::::{}", PlayerCountry());
    ShowRider(flagsCollection.GetFlag(PlayerCountry()), camera);
}

}  // namespace kd
