/*
 * Gathers the references to sound events in one object, which SoundService and
 * EngineSoundController both reach through Shared. The service plays its entries as one-shots,
 * while the engine controller makes a lasting instance from SkidSound.
 */
#pragma once

#include "platform/audio/Audio.h"
#include "platform/core/Fields.h"

namespace kd {

/// The catalogue of the sound events that the game's rules play.
struct Sound_Events {
    static constexpr const char* AssetFile = "sounds/Sound_Events.json";

    EventReference ButtonClickForward;
    EventReference ButtonClickBackward;
    EventReference MusicClip;
    EventReference LevelCompleteSound;
    EventReference LevelFailedSound;
    EventReference ItemPurchasedSound;
    EventReference WarningSound;
    EventReference UIPopUpSound;
    EventReference RaceStartButtonSound;
    EventReference EngineSound;
    EventReference WindSound;
    EventReference SurfaceSound;
    // Used through an instance, since a skid has to be moved, faded out and stopped while it
    // sounds.
    EventReference SkidSound;
    // Plays where the caller says, unlike the button clicks, which play at the service's own
    // object.
    EventReference CrashSound;
    // GameplayAudioManager's celebration does not use this entry; it plays confettiSoundEmitter.
    EventReference ConfettiSound;
    EventReference levelStartCounterSound;
    EventReference RaceStartSound;
    EventReference GearChangeSound;
    EventReference KnockedOutSound;
    EventReference YouWinSound;
    EventReference WrongWaySound;
    EventReference CrowdSound;
    /// One for each track, in the order of TrackNames.
    std::vector<EventReference> CinematicVoiceOver;
    EventReference KnockoutVoiceOver;
    EventReference PlayerVsPlayerVoiceOver;

    // Names every member declared above, the vector included; a new event has to be added here too
    // for the list to stay complete.
    KD_FIELDS(ButtonClickForward, ButtonClickBackward, MusicClip, LevelCompleteSound, LevelFailedSound,
              ItemPurchasedSound, WarningSound, UIPopUpSound, RaceStartButtonSound, EngineSound, WindSound,
              SurfaceSound, SkidSound, CrashSound, ConfettiSound, levelStartCounterSound, RaceStartSound,
              GearChangeSound, KnockedOutSound, YouWinSound, WrongWaySound, CrowdSound, CinematicVoiceOver,
              KnockoutVoiceOver, PlayerVsPlayerVoiceOver)
};

}  // namespace kd
