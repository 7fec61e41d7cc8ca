#pragma once

#include <deque>
#include <map>

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace kd {

class BikeControl;

/// Rides the player's bike as a good player would: it looks at the road, the other bikes and its own lean, and
/// presses the keys for steering, throttle, brake and boost. It writes to nothing but the input.
class Autopilot {
public:
    /// A beginner reacts late, wanders about the road, never dodges or boosts, and is timid in the bends.
    enum class Skill { Off, Good, Beginner };

    void SetSkill(Skill skill);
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
    void WorkKeys();
    void LetGo();

    using Keys = std::map<Key, bool>;

    Skill skill_ = Skill::Off;
    Keys wanted_, held_;
    /// What was wanted in the last frames and has not reached the hands yet.
    std::deque<Keys> onTheirWay_;
    std::vector<Vec3> road_;
    /// The length of each stretch between two points of the road.
    std::vector<float> stretches_;
    /// Where the circuit's waypoints lie, on the level, read from the list that begins with this one.
    std::vector<Vec3> waypointsFlat_;
    Ref<SceneObject> firstWaypoint_;
    float lane_ = 0;  // metres to the right of the middle
    float stuckTime_ = 0;
};

}  // namespace kd
