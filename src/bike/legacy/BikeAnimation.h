#pragma once

#include "platform/scene/Component.h"

namespace kd {

class Animator;
class AudioSource;
class BikeControl;

/// The older crash handler of a BikeControl's rider: it throws them off, and seats them again where the bike lies.
class BikeAnimation : public Component {
public:
    struct IKPointsClass {
        Ref<SceneObject> leftHand, rightHand, leftFoot, rightFoot;

        /// Pulls each limb that has a point fully onto it.
        void Pin(Animator& animator) const;
    };

    Ref<SceneObject> myBike;
    Ref<SceneObject> player;  // the rider's root, with the animator
    /// Where the ray that looks for crashes starts, and which way it points.
    Ref<SceneObject> eventPoint;
    /// Optional.
    Ref<AudioSource> crashSound;
    IKPointsClass IKPoints;
    bool ikActive = false;
    /// The seconds until a thrown rider is back.
    float RestTime = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    bool SeesObstacle() const;
    void Crash();
    void Remount();
    void SetLimp(bool limp);

    Ref<BikeControl> bike_;
    Ref<Animator> animator_;
    Ref<SceneObject> seat_;
    Pose seated_;
    bool thrown_ = false;
};

}  // namespace kd
