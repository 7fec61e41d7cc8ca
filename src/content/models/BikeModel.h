#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

/// What every bike has in common, in the model's own frame, whose origin lies on the ground.
namespace BikeFrame {
inline constexpr float WheelRadius = 0.36f;
inline constexpr float FrontAxleZ = 0.88f;
inline constexpr float RearAxleZ = -0.72f;
inline constexpr float Rake = 24;  // degrees
/// On the right; the left ones mirror them.
inline const Vec3 Grip{0.30f, 1.00f, 0.50f};
inline const Vec3 FootPeg{0.21f, 0.45f, -0.36f};
}  // namespace BikeFrame

/// How closely a model will be seen, which decides its detail levels.
enum class ModelUse { Showroom, Player, Opponent };

/// The moving parts of a bike's model.
struct BikeModel {
    SceneObject* mainBody = nullptr;  // leans, about the line of the tyres
    SceneObject* bikeMesh = nullptr;  // under mainBody; pitches about the rear tyre, and carries the rider
    SceneObject* frame = nullptr;     // under bikeMesh; the model's own frame
    SceneObject* looks = nullptr;     // under frame; holds all that is drawn of the bike and nothing else
    SceneObject* steer = nullptr;     // turns about its own y axis
    /// Free to move and to carry colliders. The wheels that are drawn follow them, as far as the fork allows.
    SceneObject* axleFront = nullptr;
    SceneObject* axleBack = nullptr;
    SceneObject* wheelFront = nullptr;
    SceneObject* wheelBack = nullptr;
    SceneObject* leftGrip = nullptr;
    SceneObject* rightGrip = nullptr;
};

/// Builds a bike of the catalogue under `root`, standing on the ground `rootHeight` below it.
BikeModel BuildBikeModel(SceneObject& root, int bikeIndex, ModelUse use, float rootHeight = 0);

/// A bike of the catalogue on its paddock stand, for the garage. Its origin is on the floor.
Template BikePreview(int bikeIndex);

}  // namespace kd
