#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/render/Environment.h"

namespace kd {

struct LightDataTextures;

/// The look of a track at one time of day. A level surface in the sun shows its own colour when SkyColor and
/// LightIntensity x LightColor add up to about white.
struct LightingProperties {
    kd::LightType LightType = kd::LightType::DAY;
    Sky Skybox;
    /// Shows SkyboxWeather, the sky of the season `weather`, in place of Skybox.
    bool UseWeatherSkybox = false;
    Weather weather = Weather::SUMMER;
    Sky SkyboxWeather;
    std::shared_ptr<LightDataTextures> lightDataTextures;
    float LightIntensity = Sun().intensity;
    Vec3 SunDirection = Sun().direction;  // in which the light travels
    Color LightColor = Sun().color;
    // The ambient light.
    Color SkyColor = Ambient().sky;
    Color EquatorColor = Ambient().equator;
    Color GroundColor = Ambient().ground;
    Color FogColor = Fog().color;
    float StartFog = Fog().start;  // metres
    float EndFog = Fog().end;
    float FogDensity = Fog().density;  // 0..1

    Environment ToEnvironment() const;
    void Check(const JsonValue& json) const;

    KD_FIELDS(LightType, Skybox, UseWeatherSkybox, weather, SkyboxWeather, LightIntensity, SunDirection, LightColor,
              SkyColor, EquatorColor, GroundColor, FogColor, StartFog, EndFog, FogDensity)
};

/// The looks of one track, by the time of day.
struct LightData {
    std::vector<LightingProperties> Lightings;

    /// The first of this type, or null.
    const LightingProperties* GetLightProperties(LightType type) const;
    void Check(const JsonValue& json) const;

    KD_FIELDS(Lightings)
};

}  // namespace kd
