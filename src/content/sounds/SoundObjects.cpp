/*
 * Adds emitters and audio managers to a scene, and has the sound events defined by the time each
 * function returns.
 */
#include "content/sounds/SoundObjects.h"

#include "presentation/audio/AudioManager.h"
#include "presentation/audio/GameplayAudioManager.h"

namespace kd::sounds {

EventEmitter& AddEmitter(SceneObject& parent, std::string name, const EventReference& event, Vec3 position) {
    DefineEvents();
    return parent.AddChild(std::move(name), position).Add<EventEmitter>(event);
}

void AddMenuService(Scene& scene) {
    DefineEvents();
    scene.AddObject("AudioManager").Add<AudioManager>();
}

void AddRaceService(Scene& scene) {
    // DefineEvents is reached through AddEmitter here, so the manager is added before that call.
    auto& service = scene.AddObject("GameplayAudioManager").Add<GameplayAudioManager>();
    service.confettiSoundEmitter = AddEmitter(service.Object(), "Confetti", service.sound_Events.ConfettiSound);
}

}  // namespace kd::sounds
