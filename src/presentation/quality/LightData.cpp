/*
 * Converts track lighting into the renderer's environment, finds it by time of day, and rejects
 * bad values with the JSON they came from.
 */
#include "presentation/quality/LightData.h"

namespace kd {

Environment LightingProperties::ToEnvironment() const {
    return {.sky = UseWeatherSkybox ? SkyboxWeather : Skybox,
            .sun = {SunDirection, LightColor, LightIntensity},
            .ambient = {SkyColor, EquatorColor, GroundColor},
            .fog = {FogColor, StartFog, EndFog, FogDensity}};
}

void LightingProperties::Check(const JsonValue& json) const {
    if (SunDirection.y >= 0) json.Fail("SunDirection must point downwards");
    if (EndFog <= StartFog) json.Fail("EndFog must lie beyond StartFog");
    if (FogDensity < 0 || FogDensity > 1) json.Fail("FogDensity must be in 0..1");
}

// The pointer leads into Lightings, so it is valid only until that list changes.
const LightingProperties* LightData::GetLightProperties(LightType type) const {
    const auto found = std::ranges::find(Lightings, type, &LightingProperties::LightType);
    return found == Lightings.end() ? nullptr : &*found;
}

void LightData::Check(const JsonValue& json) const {
    const auto items = json["Lightings"].Items();
    // Lightings must already be filled from this same JSON, as entries are paired by index.
    for (std::size_t i = 0; i < items.size(); ++i) Lightings[i].Check(items[i]);
}

}  // namespace kd
