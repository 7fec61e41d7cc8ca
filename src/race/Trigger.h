#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace kd {

class BoxCollider;

/// Base of the box-shaped volumes along a track.
class Trigger : public Component {
public:
    static inline bool isCollect = false;

    float alphaChannel = 0.5f;
    Color GizmoColor = colors::Yellow;
    /// When empty, the box on this object.
    Ref<BoxCollider> collider;

    /// Outlines the box for whoever is laying out the track, and keeps it a trigger.
    virtual void DrawGizmo();

protected:
    void OnTriggerEnter(Collider& other) override = 0;
    void OnTriggerExit(Collider& other) override = 0;
};

}  // namespace kd
