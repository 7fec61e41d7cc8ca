/*
 * Draws the box in world space. The collider is looked up once and kept, and each draw turns it
 * back into a trigger.
 */
#include "race/Trigger.h"

#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"

namespace kd {

void Trigger::DrawGizmo() {
    if (!collider) collider = Object().Get<BoxCollider>();
    collider->isTrigger = true;
    Shared<DebugDraw>().Box(Object().TransformPoint(collider->center), collider->size * Object().WorldScale(),
                            GizmoColor.WithAlpha(alphaChannel), Object().Rotation());
}

}  // namespace kd
