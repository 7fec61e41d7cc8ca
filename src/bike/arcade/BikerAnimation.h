#pragma once

#include "bike/legacy/BikeAnimation.h"

namespace kd {

class ArcadeBikeController;

/// Poses the arcade bike's rider. Its object carries the animator, somewhere below the bike's controller.
class BikerAnimation : public Component {
public:
    struct IKSetting {
        BikeAnimation::IKPointsClass IKPoints;
        // Metres from the middle, and tens of degrees.
        float HandSeperation = 0.34f;
        float HandRoll = 0;
        float LegSeperation = 0.24f;
        float FootRoll = 0;
    };

    IKSetting IKSettings;
    /// What the spine bends towards.
    Ref<SceneObject> SplineTarget;
    Vec3 splineTargetOffset{0, 3, 3};
    float splineLeanAmount = 1;
    /// Lowers the spine's target as the speed rises.
    bool spineForwardLean = false;
    Ref<SceneObject> RootPositionTarget;
    float rootLeanAmount = 0.1f;

    // For whoever fits a rider to a bike.
    void PlaceTargets();
    void DrawGizmos() const;

private:
    void OnEnable() override;
    void OnFrame() override;

    void PinLimbs();

    Ref<Animator> animator_;
    Ref<ArcadeBikeController> bike_;
};

/// The parts of an arcade bike, for whoever puts one together.
class BikeReferences : public Component {
public:
    struct AnimationPoints {
        Ref<SceneObject> leftHand, rightHand, leftLeg, rightLeg, root, spine;
    };

    Ref<SceneObject> SkidmarkF, SkidmarkB, WheelF, WheelB, Body, HandlePivot;
    AnimationPoints Animation_Points;
};

}  // namespace kd
