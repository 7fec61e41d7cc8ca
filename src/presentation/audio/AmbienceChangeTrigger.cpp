/*
 * Registers its emitter with the AmbianceManager at the start and keeps the index, then plays and
 * stops it by that index as the player enters and leaves. The manager's instance must be set
 * before OnStart runs.
 */
#include "presentation/audio/AmbienceChangeTrigger.h"

#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"
#include "presentation/audio/AmbianceManager.h"

namespace kd {

void AmbienceChangeTrigger::OnStart() {
    if (!soundEmitter) soundEmitter = Object().Get<EventEmitter>();
    eventReferenceNumber = AmbianceManager::instance->AddEventInstance(*soundEmitter);
}

void AmbienceChangeTrigger::OnTriggerEnter(Collider& other) {
    if (other.Object().tag == tags::Player) AmbianceManager::instance->PlayAmbiance(eventReferenceNumber);
}

void AmbienceChangeTrigger::OnTriggerExit(Collider& other) {
    if (other.Object().tag == tags::Player) AmbianceManager::instance->StopAmbiance(eventReferenceNumber);
}

void AmbienceChangeTrigger::DrawGizmo() const {
    const auto& box = Object().Get<BoxCollider>();
    // The collider's centre and size are in the object's own units, so both are converted to the
    // world's here.
    Shared<DebugDraw>().Box(Object().TransformPoint(box.center), box.size * Object().WorldScale(),
                            {0, 1, 0, alphaValue}, Object().Rotation());
}

}  // namespace kd
