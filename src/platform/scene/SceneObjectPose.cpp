/*
 * Treats the local position, rotation and scale as the source and derives the cached world matrix
 * and world rotation from them and the parent's pose. A local setter that changes something marks
 * the pose stale; the world-space setters convert into the parent's space and go through the local
 * ones.
 */
#include "platform/scene/Component.h"

namespace kd {

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == localPosition_) return;
    localPosition_ = position;
    MarkPoseStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = glm::normalize(rotation);
    MarkPoseStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    MarkPoseStale();
}

Quat SceneObject::Rotation() const {
    FreshenPose();
    return worldRotation_;
}

Vec3 SceneObject::WorldScale() const {
    return parent_ ? parent_->WorldScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    // The conjugate equals the inverse only for unit quaternions, hence the normalizing in
    // SetLocalRotation.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const Mat3 axes(WorldMatrix());
    // A zero scale on one axis already makes the matrix singular, so every point then maps to the
    // origin.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

/// The parent's pose is fresh already.
void SceneObject::RefreshPose() const {
    const Mat4 local = PoseMatrix(localPosition_, localRotation_, localScale_);
    worldMatrix_ = parent_ ? parent_->worldMatrix_ * local : local;
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    // Each refresh raises the version, so a child's record no longer matches once its parent was
    // refreshed again.
    if (parent_) parentPoseVersion_ = parent_->poseVersion_;
    poseStale_ = false;
    ++poseVersion_;
}

}  // namespace kd
