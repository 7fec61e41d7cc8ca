/*
 * Builds the sound objects of a track: zones for ambience and music, and crowds tied to game
 * states. A zone is an emitter inside a static trigger box, and the component then added to the
 * same object makes it an ambience or a music zone. Both kinds of crowd play one event and differ
 * in the states given to CrowdAmbient.
 */
#include "content/sounds/SoundObjects.h"
#include "foundation/GameLayers.h"
#include "foundation/GameState.h"
#include "platform/physics/Collider.h"
#include "presentation/audio/AmbianceManager.h"
#include "presentation/audio/AmbienceChangeTrigger.h"
#include "presentation/audio/CrowdAmbient.h"
#include "presentation/audio/Sound_Events.h"
#include "presentation/audio/TrackMusicEmitter.h"

namespace kd::sounds {
namespace {

EventEmitter& AddZone(SceneObject& parent, std::string name, const Bounds& zone, const EventReference& event) {
    // The object stands at the zone's centre, so the box needs a size but no offset.
    EventEmitter& emitter = AddEmitter(parent, std::move(name), event, zone.Center());
    emitter.Object().layer = layers::Zone;
    auto& box = emitter.Object().Add<BoxCollider>();
    box.size = zone.Size();
    box.isTrigger = true;
    box.isStatic = true;
    return emitter;
}

}  // namespace

void AddAmbience(SceneObject& parent, const Bounds& circuit, const EventReference& ambience) {
    // The manager is added here and not in AddAmbienceZone, so that further zones do not bring
    // further managers.
    parent.AddChild("AmbianceManager").Add<AmbianceManager>();
    AddAmbienceZone(parent, circuit, ambience);
}

void AddAmbienceZone(SceneObject& parent, const Bounds& zone, const EventReference& ambience) {
    AddZone(parent, "AmbienceZone", zone, ambience).Object().Add<AmbienceChangeTrigger>();
}

void AddCrowd(SceneObject& parent, Vec3 position) {
    // A race without an intro never sees CUTSCENE, and the crowd should be there for its lights too.
    SceneObject& stand = AddEmitter(parent, "Crowd", Shared<Sound_Events>().CrowdSound, position).Object();
    // One component for each state, both on the object of the single emitter.
    for (const GameState state : {GameState::CUTSCENE, GameState::COUNT_DOWN}) {
        stand.Add<CrowdAmbient>().ambientState = state;
    }
}

void AddPodiumCrowd(SceneObject& parent, Vec3 position) {
    SceneObject& crowd = AddEmitter(parent, "PodiumCrowd", Shared<Sound_Events>().CrowdSound, position).Object();
    crowd.Add<CrowdAmbient>().ambientState = GameState::LEVELCOMPLETE_PODIUM;
}

EventEmitter& AddMusicZone(SceneObject& parent, const Bounds& zone) {
    EventEmitter& emitter = AddZone(parent, "MusicZone", zone, TrackMusic);
    emitter.Object().Add<TrackMusicEmitter>().musicEmitter = emitter;
    return emitter;
}

}  // namespace kd::sounds
