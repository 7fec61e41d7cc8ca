/*
 * Gives a bike its engine emitter, its sound handler and the emitters that the handler refers to.
 */
#include "content/sounds/SoundObjects.h"
#include "presentation/audio/BikeSoundHandler.h"

namespace kd::sounds {

BikeSoundHandler& AddBikeSounds(SceneObject& bike, bool player) {
    DefineEvents();
    const auto& events = Shared<Sound_Events>();
    bike.Add<EventEmitter>(player ? events.EngineSound : OpponentEngine);
    auto& handler = bike.Add<BikeSoundHandler>();
    handler.NOSEmmitter = AddEmitter(bike, "BoostSound", Boost);
    // On an opponent the wind, surface and knee spark emitters stay unset, so code that uses them
    // must allow for that.
    if (player) {
        handler.windEmitter = AddEmitter(bike, "WindSound", events.WindSound);
        handler.surfaceEmitter = AddEmitter(bike, "SurfaceSound", events.SurfaceSound);
        handler.KneeSparksEmitter = AddEmitter(bike, "KneeSparksSound", KneeSparks);
    }
    return handler;
}

}  // namespace kd::sounds
