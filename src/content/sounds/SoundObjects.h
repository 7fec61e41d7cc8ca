#pragma once

#include "content/sounds/SoundBank.h"
#include "platform/audio/EventEmitter.h"
#include "platform/scene/Scene.h"

namespace kd {
class BikeSoundHandler;
}

/// Builders of the objects that make sound.
namespace kd::sounds {

/// On a child object of its own.
EventEmitter& AddEmitter(SceneObject& parent, std::string name, const EventReference& event, Vec3 position = Vec3(0));

void AddMenuService(Scene& scene);
void AddRaceService(Scene& scene);

/// On the object that carries the BikeControl. The surface index is heard as 0 tarmac, 1 grass, 2 gravel, 3 kerb.
BikeSoundHandler& AddBikeSounds(SceneObject& bike, bool player);

/// The track's ambience manager, and one zone of `ambience` over the whole `circuit`.
void AddAmbience(SceneObject& parent, const Bounds& circuit, const EventReference& ambience);
/// A further zone, on a track that has had AddAmbience.
void AddAmbienceZone(SceneObject& parent, const Bounds& zone, const EventReference& ambience);
/// A grandstand's crowd, heard from the intro to the finish.
void AddCrowd(SceneObject& parent, Vec3 position);
void AddPodiumCrowd(SceneObject& parent, Vec3 position);
/// Music while the player is within `zone`. The emitter belongs in GameplayLevel::trackEvents, which picks its tune
/// and gives it its volume when the intro ends.
EventEmitter& AddMusicZone(SceneObject& parent, const Bounds& zone);

}  // namespace kd::sounds
