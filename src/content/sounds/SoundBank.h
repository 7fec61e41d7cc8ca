#pragma once

#include "platform/audio/AudioClip.h"

/// The game's sound events. Those that the rules play by themselves are listed in Sound_Events; these are for the
/// emitters and sources of scenes and templates.
namespace kd::sounds {

inline constexpr const char* OpponentEngine = "event:/Bike/OpponentEngine";
inline constexpr const char* Boost = "event:/Bike/Boost";
inline constexpr const char* KneeSparks = "event:/Bike/KneeSparks";
/// A loop: the last seconds before a knockout.
inline constexpr const char* KnockoutTick = "event:/Race/KnockoutTick";
/// "Position" 1 to 3 chooses the fanfare.
inline constexpr const char* Podium = "event:/Race/Podium";
/// "Track" 1 to 10 chooses the tune.
inline constexpr const char* TrackMusic = "event:/Music/Track";

inline constexpr const char* BirdsAmbience = "event:/Ambience/Birds";
inline constexpr const char* SeaAmbience = "event:/Ambience/Sea";
inline constexpr const char* WindAmbience = "event:/Ambience/Wind";
inline constexpr const char* CityAmbience = "event:/Ambience/City";

// For the rear wheel's plain source.
AudioClipPtr TyreSqueal();
AudioClipPtr GrassRoll();
AudioClipPtr GravelRoll();

/// Makes every event known to the mixer. No recording is read until it is heard.
void DefineEvents();

}  // namespace kd::sounds
