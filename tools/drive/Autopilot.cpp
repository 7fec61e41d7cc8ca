/*
 * Rides a bike by choosing, each frame, which keys should be down. Ride first lays out the road
 * ahead as a list of points, then picks a lane, steers towards it and sets the speed from the
 * bends to come. These steps share road_, lane_ and wanted_, so their order matters. WorkKeys
 * finally passes changes to the input, late for a beginner. Whenever riding is impossible, LetGo
 * releases the keys and forgets the plan.
 */
#include "drive/Autopilot.h"

#include "bike/BikeControl.h"
#include "foundation/data/GameplayData.h"
#include "race/RaceManager.h"
#include "race/WaypointsSystem.h"

namespace kd {
namespace {

constexpr int WaypointsSeen = 16;
/// A bend is judged by the road this far before and after it.
constexpr float BendSpan = 20;
/// How much of the bike's tightest circle is used, with the rest kept for corrections.
constexpr float CornerMargin = 0.85f;
constexpr float Deceleration = 10;  // m/s²
/// Boosting halves the steering, so it is for bends that could be taken this many times as fast.
constexpr float BoostMargin = 2.2f;

constexpr float WidestLane = 5.5f;
constexpr float LaneChangeSpeed = 4;  // m/s
constexpr float PassingGap = 3;
constexpr float PassingRange = 35;

// Counted in frames, so the delay in seconds depends on the frame rate: a quarter of a second at
// 60 frames a second.
constexpr std::size_t BeginnerReactionFrames = 15;
constexpr float BeginnerCornerMargin = 0.65f;
constexpr float BeginnerWander = 4;
constexpr float BeginnerWanderRate = 0.7f;  // radians a second

constexpr float StuckAfter = 2;
constexpr float BackOutTime = 2.5f;

/// The radius of the bike's tightest circle, in metres for each km/h.
float TurnRadiusPerKmh(const BikeControl& bike) {
    return 0.23f * bike.steerFactor;
}

// Drops the height, so that slopes do not affect distances and angles.
Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void Autopilot::SetSkill(Skill skill) {
    skill_ = skill;
    // Ride returns at once when the skill is Off, so held keys have to be released here.
    if (skill == Skill::Off) LetGo();
}

void Autopilot::Ride() {
    if (skill_ == Skill::Off) return;
    const BikeControl* bike = Shared<GameplayData>().currentPlayerBike.Get();
    // A time scale of zero, as in a pause, also counts as not riding.
    const bool riding = bike && bike->RaceStarted && !bike->isAIPlayer && !bike->crash && Time::Scale() > 0;
    if (!riding || !WaypointsSystem::instance || WaypointsSystem::instance->LapTrackingPoints.size() < 2)
        return LetGo();

    LookAhead(bike->Object().Position(), WaypointsSystem::instance->LapTrackingPoints);
    ChooseLane(*bike);
    // Comes before Steer, which mirrors its keys when the bike backs out.
    const bool reversing = MustBackOut(*bike);
    Steer(*bike, reversing);
    SetPace(*bike);
    // Has to follow SetPace, which would otherwise overwrite both keys.
    if (reversing) {
        wanted_[Key::Up] = false;
        wanted_[Key::Down] = true;
    }
    WorkKeys();
}

void Autopilot::LookAhead(Vec3 position, const std::vector<Ref<SceneObject>>& waypoints) {
    // A circuit's waypoints stay where it put them, so they are read once, and not from every object in every frame.
    if (!firstWaypoint_ || firstWaypoint_ != waypoints.front() || waypointsFlat_.size() != waypoints.size()) {
        waypointsFlat_.clear();
        for (const Ref<SceneObject>& waypoint : waypoints) waypointsFlat_.push_back(Flat(waypoint->Position()));
        firstWaypoint_ = waypoints.front();
    }
    const int count = int(waypointsFlat_.size());
    // Wraps round, so the last waypoint is joined to the first.
    const auto at = [&](int index) { return waypointsFlat_[index % count]; };
    float least = INFINITY;
    int next = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 from = at(i), span = at(i + 1) - from;
        // The nearest point on this stretch, clamped to its two ends.
        const Vec3 abreast = from + span * Clamp01(glm::dot(Flat(position) - from, span) / glm::dot(span, span));
        const float distance = glm::distance(abreast, Flat(position));
        if (distance >= least) continue;
        least = distance;
        // The waypoint that ends the nearest stretch. On the last of 10 stretches this is 10,
        // which wraps to waypoint 0.
        next = i + 1;
        road_.assign(1, abreast);
    }
    for (int i = 0; i < WaypointsSeen; ++i) road_.push_back(at(next + i));
    // The road is walked dozens of times a frame, by the bends ahead.
    stretches_.clear();
    for (std::size_t i = 1; i < road_.size(); ++i) stretches_.push_back(glm::distance(road_[i - 1], road_[i]));
}

// Walks the road from the point abreast of the bike. With stretches of 30 m and 40 m, 50 m lies
// halfway along the second; beyond the end it stays at the last point.
Vec3 Autopilot::RoadAt(float distance) const {
    for (std::size_t i = 1; i < road_.size(); ++i) {
        const float length = stretches_[i - 1];
        if (distance < length) return Lerp(road_[i - 1], road_[i], distance / length);
        distance -= length;
    }
    return road_.back();
}

// The turn between the 20 m before and the 20 m after, in radians a metre. A turn of 0.2 gives
// 0.01, a radius of 100 m. The distance must be at least BendSpan, so that the road behind it is
// known.
float Autopilot::BendAt(float distance) const {
    const Vec3 here = RoadAt(distance);
    return SignedAngle(here - RoadAt(distance - BendSpan), RoadAt(distance + BendSpan) - here, WorldUp) * DegToRad /
           BendSpan;
}

/// The middle of the road, unless a bike ahead is in the way.
void Autopilot::ChooseLane(const BikeControl& bike) {
    if (skill_ == Skill::Beginner) {
        // Swings 4 m to either side, once in about 9 s.
        lane_ = BeginnerWander * std::sin(float(Time::Now()) * BeginnerWanderRate);
        return;
    }
    float wanted = 0;
    float nearest = PassingRange;
    const std::vector<Ref<SceneObject>> nobody;
    for (const Ref<SceneObject>& other : RaceManager::instance ? RaceManager::instance->motorBikes : nobody) {
        if (!other || !other->IsActive() || other == &bike.Object()) continue;
        const Vec3 seen = bike.Object().InverseTransformPoint(other->Position());
        // Skips bikes more than 2 m behind, over 9 m to the side, or farther off than the nearest
        // obstacle so far.
        if (seen.z < -2 || seen.z > nearest || std::abs(seen.x) > 3 * PassingGap) continue;
        const Vec3 middle = RoadAt(std::max(seen.z, 0.0f));
        const Vec3 right = glm::cross(WorldUp, Normalized(RoadAt(std::max(seen.z, 0.0f) + 1) - middle));
        const float theirLane = glm::dot(other->Position() - middle, right);
        if (std::abs(theirLane - lane_) > PassingGap + 0.5f) continue;
        nearest = seen.z;
        // Passes on the side the bike is already on. From lane 5 with a rival at 4 that would be
        // 7, past the widest lane, so the next line picks 4 - 3 = 1 instead.
        wanted = theirLane + Sign(lane_ - theirLane) * PassingGap;
        if (std::abs(wanted) > WidestLane) wanted = theirLane - Sign(theirLane) * PassingGap;
    }
    lane_ = MoveTowards(lane_, wanted, LaneChangeSpeed * Time::Delta());
}

/// Aims for the arc that meets the lane a little way ahead, and taps the keys to hold the steering there.
void Autopilot::Steer(const BikeControl& bike, bool reversing) {
    // Looks farther ahead at speed: 24 m at 100 km/h.
    const float reach = 10 + bike.speed * 0.14f;
    const Vec3 along = Normalized(RoadAt(reach + 1) - RoadAt(reach));
    const Vec3 toAim = Flat(RoadAt(reach) + glm::cross(WorldUp, along) * lane_ - bike.Object().Position());
    const float angle = Clamp(SignedAngle(Flat(bike.Object().Forward()), toAim, WorldUp), -90, 90);
    // The curvature of the circle that leaves along the bike's heading and passes through the aim.
    // 30 degrees at 20 m gives 2 * 0.5 / 20 = 0.05, a radius of 20 m.
    const float bend = 2 * std::sin(angle * DegToRad) / glm::length(toAim);
    const float tightest = std::max(bike.speed, 30.0f) * TurnRadiusPerKmh(bike) * (bike.IsShifting ? 2.0f : 1.0f);
    // The share of full steering needed, where 1 is the tightest circle at this speed.
    const float wanted = bend * tightest * (reversing ? -1.0f : 1.0f);

    const float steer = bike.BikeInput->steer;
    const float slack = 0.05f;
    // Too much steering is answered by letting go; the opposite key is pressed only once the
    // wanted side changes. The slack keeps the keys from chattering.
    wanted_[Key::Right] = wanted > 0 && wanted > steer + slack;
    wanted_[Key::Left] = wanted < 0 && wanted < steer - slack;
}

void Autopilot::SetPace(const BikeControl& bike) {
    const float margin = skill_ == Skill::Good ? CornerMargin : BeginnerCornerMargin;
    float limit = INFINITY;
    bool straight = true;
    for (float distance = BendSpan; distance < 180; distance += BendSpan / 2) {
        // The speed at which the bend fills the allowed share of the steering. The floor of 1e-4
        // avoids dividing by zero on a straight.
        const float cornerSpeed = margin / TurnRadiusPerKmh(bike) / std::max(std::abs(BendAt(distance)), 1e-4f);
        const float metresASecond = cornerSpeed / 3.6f;
        const float room = distance - BendSpan;
        // The highest speed now that still allows braking in time, from v² = u² + 2as. A 20 m/s
        // bend with 30 m of room allows 31.6 m/s, about 114 km/h.
        limit = std::min(limit, 3.6f * std::sqrt(metresASecond * metresASecond + 2 * Deceleration * room));
        if (distance < bike.speed / 2 && cornerSpeed < bike.speed * BoostMargin) straight = false;
    }
    wanted_[Key::Up] = bike.speed < limit;
    // Within 5 km/h above the limit neither key is pressed, so the bike coasts instead of
    // switching between throttle and brake.
    wanted_[Key::Down] = bike.speed > limit + 5;
    wanted_[Key::LeftShift] = skill_ == Skill::Good && straight && bike.speed < std::min(limit, bike.maxSpeed) - 10;
}

bool Autopilot::MustBackOut(const BikeControl& bike) {
    // Counts while the bike is slower than 3 km/h. Once past 2 s it goes on counting at any speed,
    // so that backing out lasts its full 2.5 s before the count starts again.
    stuckTime_ = bike.speed < 3 || stuckTime_ > StuckAfter ? stuckTime_ + Time::Delta() : 0;
    if (stuckTime_ > StuckAfter + BackOutTime) stuckTime_ = 0;
    return stuckTime_ > StuckAfter;
}

void Autopilot::WorkKeys() {
    onTheirWay_.push_back(wanted_);
    const std::size_t delay = skill_ == Skill::Beginner ? BeginnerReactionFrames : 0;
    // Without a delay the wishes pass straight through. A beginner's first one comes out when the
    // 16th goes in, 15 frames late.
    for (; onTheirWay_.size() > delay; onTheirWay_.pop_front()) {
        for (const auto& [key, down] : onTheirWay_.front()) {
            // Feeds a key only when its state changes; a key not seen before counts as up.
            if (std::exchange(held_[key], down) != down) Shared<Input>().FeedKey(key, down);
        }
    }
}

void Autopilot::LetGo() {
    for (auto& [key, down] : held_) {
        if (std::exchange(down, false)) Shared<Input>().FeedKey(key, false);
    }
    // Wishes still under way are dropped, or they would press keys when riding resumes.
    onTheirWay_.clear();
    lane_ = stuckTime_ = 0;
}

}  // namespace kd
