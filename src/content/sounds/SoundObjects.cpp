#include "content/sounds/SoundObjects.h"

#include "foundation/GameLayers.h"
#include "foundation/GameState.h"
#include "platform/physics/Collider.h"
#include "presentation/audio/AmbianceManager.h"
#include "presentation/audio/AmbienceChangeTrigger.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/audio/BikeSoundHandler.h"
#include "presentation/audio/CrowdAmbient.h"
#include "presentation/audio/GameplayAudioManager.h"
#include "presentation/audio/TrackMusicEmitter.h"

namespace kd::sounds {
namespace {

EventEmitter& AddEmitter(SceneObject& parent, std::string name, const EventReference& event, Vec3 position = Vec3(0)) {
    DefineEvents();
    return parent.AddChild(std::move(name), position).Add<EventEmitter>(event);
}

EventEmitter& AddZone(SceneObject& parent, std::string name, const Bounds& zone, const EventReference& event) {
    EventEmitter& emitter = AddEmitter(parent, std::move(name), event, zone.Center());
    emitter.Object().layer = layers::Zone;
    auto& box = emitter.Object().Add<BoxCollider>();
    box.size = zone.Size();
    box.isTrigger = true;
    box.isStatic = true;
    return emitter;
}

}  // namespace

void AddMenuService(Scene& scene) {
    DefineEvents();
    scene.AddObject("AudioManager").Add<AudioManager>();
}

void AddRaceService(Scene& scene) {
    auto& service = scene.AddObject("GameplayAudioManager").Add<GameplayAudioManager>();
    service.confettiSoundEmitter = AddEmitter(service.Object(), "Confetti", service.sound_Events.ConfettiSound);
}

BikeSoundHandler& AddBikeSounds(SceneObject& bike, bool player) {
    DefineEvents();
    const auto& events = Shared<Sound_Events>();
    bike.Add<EventEmitter>(player ? events.EngineSound : OpponentEngine);
    auto& handler = bike.Add<BikeSoundHandler>();
    handler.NOSEmmitter = AddEmitter(bike, "BoostSound", Boost);
    if (player) {
        handler.windEmitter = AddEmitter(bike, "WindSound", events.WindSound);
        handler.surfaceEmitter = AddEmitter(bike, "SurfaceSound", events.SurfaceSound);
        handler.KneeSparksEmitter = AddEmitter(bike, "KneeSparksSound", KneeSparks);
    }
    return handler;
}

void AddAmbience(SceneObject& parent, const Bounds& circuit, const EventReference& ambience) {
    parent.AddChild("AmbianceManager").Add<AmbianceManager>();
    AddAmbienceZone(parent, circuit, ambience);
}

void AddAmbienceZone(SceneObject& parent, const Bounds& zone, const EventReference& ambience) {
    AddZone(parent, "AmbienceZone", zone, ambience).Object().Add<AmbienceChangeTrigger>();
}

void AddCrowd(SceneObject& parent, Vec3 position) {
    // A race without an intro never sees CUTSCENE, and the crowd should be there for its lights too.
    SceneObject& stand = AddEmitter(parent, "Crowd", Shared<Sound_Events>().CrowdSound, position).Object();
    for (const GameState state : {GameState::CUTSCENE, GameState::COUNT_DOWN}) {
        stand.Add<CrowdAmbient>().ambientState = state;
    }
}

EventEmitter& AddMusicZone(SceneObject& parent, const Bounds& zone) {
    EventEmitter& emitter = AddZone(parent, "MusicZone", zone, TrackMusic);
    emitter.Object().Add<TrackMusicEmitter>().musicEmitter = emitter;
    return emitter;
}

}  // namespace kd::sounds
