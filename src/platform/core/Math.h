#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Axes are left-handed: x right, y up, z forward. Lengths are in metres, angles in degrees.

namespace kd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

inline const Vec3 WorldRight{1, 0, 0};
inline const Vec3 WorldUp{0, 1, 0};
inline const Vec3 WorldForward{0, 0, 1};
inline const Quat NoRotation{1, 0, 0, 0};

/// Unlike std::clamp, defined when `low` exceeds `high`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

// The interpolations clamp `t` to 0..1; glm::mix does not.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
float LerpAngle(float from, float to, float t);
/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
/// One step of a critically damped spring that arrives in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Turns about z, then x, then y. A positive yaw turns right, a positive pitch dips the nose.
Quat Euler(float x, float y, float z);
Quat Euler(Vec3 angles);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
/// The roll of `EulerAngles(rotation)` alone, for the many that need no more of it.
float Roll(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Mat4 PoseMatrix(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));

struct Pose {
    Vec3 position{0};
    Quat rotation = NoRotation;
};

/// An upright rectangle by its least corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until it includes a point.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

}  // namespace kd
