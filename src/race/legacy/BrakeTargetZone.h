#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"

namespace kd {

namespace layers {
/// "Ignore Raycast": what no sensor should look for.
inline constexpr Layer IgnoreRaycast{31};
}  // namespace layers

/// A trigger volume in which the older computer riders slow down.
class BrakeTargetZone : public Component {
public:
    float TargetVelocity = 30;  // km/h
    /// They brake only this near to the zone's origin.
    float TargetBrakeDistance = 20;
};

/// Lists a track's brake zones.
class AutoBrakeZoneCreator : public Component {
public:
    std::vector<Ref<SceneObject>> BrakeZones;
    /// For whoever places the zones by hand: how far above the road a zone's origin goes.
    float brakeObjectOffset_Y = -2;

    void DrawGizmos() const {
        for (const Ref<SceneObject>& zone : BrakeZones) {
            const auto& box = zone->Get<BoxCollider>();
            Shared<DebugDraw>().Box(zone->TransformPoint(box.center), box.size * zone->WorldScale(),
                                    colors::Red.WithAlpha(0.25f), zone->Rotation());
        }
    }

private:
    void OnStart() override {
        for (const Ref<SceneObject>& zone : BrakeZones) zone->layer = layers::IgnoreRaycast;
    }
    void OnFrame() override { DrawGizmos(); }
};

}  // namespace kd
