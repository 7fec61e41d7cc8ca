/*
 * Does the vector, quaternion and angle arithmetic on top of glm, converting between the degrees
 * of its callers and the radians of glm. Results depend on the arguments alone; the damping
 * functions also update a velocity that the caller must keep and pass back at the next step. Input
 * without a direction is caught by Normalized, whose zero result the rotation builders test for
 * before they fall back to a fixed answer.
 */
#include "platform/core/Math.h"

namespace kd {
namespace {

constexpr float TooShort = 1e-5f;

Vec3 AnyPerpendicular(Vec3 v) {
    // A cross product with a parallel vector is zero, so a steep `v` is crossed with forward
    // instead of up. Expects a unit vector.
    return glm::normalize(glm::cross(std::abs(v.y) < 0.9f ? WorldUp : WorldForward, v));
}

// The exact solution of x'' = -2wx' - w²x over dt, with w = 2 / smoothTime.
template <class T>
T CriticallyDamped(T current, T target, T& velocity, float smoothTime, float dt) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * dt);
    const T offset = current - target;
    // Needs the old velocity, so it comes before the update. From offset 1 at rest, with
    // smoothTime 1 and dt 0.5, omega is 2, decay about 0.368 and drift 1: the new offset is 0.736
    // and the velocity -0.736.
    const T drift = (velocity + omega * offset) * dt;
    velocity = (velocity - omega * drift) * decay;
    return target + (offset + drift) * decay;
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}
Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation. Flipping `to` when the dot product is
    // negative blends along the shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    // The test for zero matters when maxStep is negative, where the first test fails and the
    // division would be by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // A limit of 30 over an angle of 90 goes a third of the way. Slerp clamps the fraction, so a
    // larger limit stops at the target.
    return angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    return CriticallyDamped(current, target, velocity, smoothTime, dt);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    // From 350 to 10 the spring aims at 370 and so takes the short way. The result can therefore
    // leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, dt);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    return CriticallyDamped(current, target, velocity, smoothTime, dt);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // For a tiny negative value the sum can round up to `length` itself, which counts as 0.
    return wrapped < 0 || wrapped >= length ? 0 : wrapped;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // A turn of 190 becomes -170, while exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

int RoundToInt(double value) {
    return int(std::lrint(value));
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > TooShort ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) {
    return Vec2(Normalized(Vec3(v, 0)));
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    const Vec3 unit = Normalized(normal);
    return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine loses
    // precision.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * RadToDeg;
}

float Angle(Quat a, Quat b) {
    const Quat between = glm::conjugate(a) * b;
    // The parts hold the sine and cosine of half the angle. Taking |w| treats a quaternion and its
    // negative alike and keeps the result in 0..180.
    return 2 * std::atan2(glm::length(Vec3(between.x, between.y, between.z)), std::abs(between.w)) * RadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // For parallel or opposite vectors the cross product is zero and Sign gives 1, so opposite
    // ones are at +180.
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(float x, float y, float z) {
    // The rightmost factor turns first.
    return glm::angleAxis(y * DegToRad, Vec3(0, 1, 0)) * glm::angleAxis(x * DegToRad, Vec3(1, 0, 0)) *
           glm::angleAxis(z * DegToRad, Vec3(0, 0, 1));
}

Quat Euler(Vec3 angles) {
    return Euler(angles.x, angles.y, angles.z);
}

Vec3 EulerAngles(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);  // columns: right, up, forward
    const float level = std::hypot(m[2].x, m[2].z);
    // Forward is (sin yaw · cos pitch, -sin pitch, cos yaw · cos pitch). The y parts of right and
    // up are sin roll and cos roll, both times cos pitch, which atan2 cancels.
    Vec3 radians{std::atan2(-m[2].y, level), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
    // Pointing straight up or down, yaw and roll are the same turn: call it all yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};
    const Vec3 degrees = radians * RadToDeg;
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

float Roll(Quat rotation) {
    const Mat3 m = glm::mat3_cast(rotation);
    // The same limit as in EulerAngles, which puts the whole turn into yaw there; the two must
    // stay equal to agree.
    if (std::hypot(m[2].x, m[2].z) < 1e-4f) return 0;
    return Repeat(std::atan2(m[0].y, m[1].y) * RadToDeg, 360);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(degrees * DegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // `up` is zero or parallel to `forward` here, so any sideways direction has to do.
    if (right == Vec3(0)) right = AnyPerpendicular(forward);
    // The true up is computed anew, since the given one need not be perpendicular to `forward`.
    return glm::quat_cast(Mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both 1 + cosine and the cross product vanish, leaving nothing to
    // normalize. A half turn about any perpendicular does the job.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Proportional to the half-angle form: at 90 degrees it is 1 and a unit axis, normalized to
    // 0.707 each. A zero input gives no rotation.
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns stretches along the object's own axes, before the rotation.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kd
