#pragma once

#include "platform/render/DebugDraw.h"
#include "platform/scene/Component.h"

namespace kd {

/// Marks a waypoint for whoever is laying out the track.
class WaypointGizmo : public Component {
public:
    static constexpr float Radius = 3;

    void DrawGizmo() const { Shared<DebugDraw>().Sphere(Object().Position(), Radius, colors::Blue.WithAlpha(0.5f)); }

private:
    void OnFrame() override { DrawGizmo(); }
};

}  // namespace kd
