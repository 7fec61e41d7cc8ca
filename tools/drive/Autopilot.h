#pragma once

#include <map>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace kd {

class BikeControl;

/// Rides the player's bike as a good player would: it looks at the road, the other bikes and its own lean, and
/// presses the keys for steering, throttle, brake and boost. It writes to nothing but the input.
class Autopilot {
public:
    void SetEngaged(bool engaged);
    /// Call before each frame.
    void Ride();

private:
    /// The middle of the road ahead, starting abreast of the bike.
    void LookAhead(Vec3 position, const std::vector<Ref<SceneObject>>& waypoints);
    Vec3 RoadAt(float distance) const;
    /// 1 / radius; positive to the right.
    float BendAt(float distance) const;

    void ChooseLane(const BikeControl& bike);
    void Steer(const BikeControl& bike, bool reversing);
    void SetPace(const BikeControl& bike);
    bool MustBackOut(const BikeControl& bike);
    void Hold(Key key, bool down);
    void LetGo();

    bool engaged_ = false;
    std::map<Key, bool> held_;
    std::vector<Vec3> road_;
    float lane_ = 0;  // metres to the right of the middle
    float stuckTime_ = 0;
};

}  // namespace kd
