#pragma once

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace kd {

class RigidBody;
class WheelCollider;

/// All of a scene's tyre marks, as the mesh of the MeshRenderer on its object. New marks replace the oldest.
class Skidmarks : public Component {
public:
    static constexpr int NoMark = -1;

    struct markSection {
        Vec3 pos{0};
        Vec3 normal{0, 1, 0};
        Vec3 tangent{0};  // across the trail
        Vec3 posl{0}, posr{0};
        float intensity = 0;
        int lastIndex = NoMark;
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    /// Sections closer together than this take their direction from the one before.
    float minDistance = 0.1f;
    /// How many were ever added.
    int numMarks = 0;

    /// Gives the index with which the next call continues the trail; NoMark for a negative intensity.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    void OnCreate() override;
    void OnStart() override { Object().SetPose(Vec3(0), NoRotation); }
    void OnLateFrame() override;

    bool IsKept(int index) const { return index >= std::max(0, numMarks - maxMarks) && index < numMarks; }
    markSection& Section(int index) { return sections_[index % maxMarks]; }
    void SetEdges(markSection& section, Vec3 across) const;

    std::vector<markSection> sections_;
    MeshPtr mesh_;
    bool changed_ = false;
};

/// Leaves marks while the wheel collider on its object slides sideways.
class WheelSkidmarks : public Component {
public:
    /// The object with the rigid body.
    Ref<SceneObject> skidCaller;
    float startSlipValue = 0.5f;

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Ref<Skidmarks> marks_;
    Ref<WheelCollider> wheel_;
    int lastMark_ = Skidmarks::NoMark;
};

}  // namespace kd
