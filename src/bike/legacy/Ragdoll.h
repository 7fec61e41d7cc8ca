#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// A limp double that stands in for a thrown rider for a moment.
class Ragdoll : public Component {
public:
    Ref<SceneObject> rider;
    float destroyTime = 1;  // seconds

    void InitializeRagDoll(SceneObject& thrown) {
        rider = thrown;
        CopyPose(thrown, Object());
        Invoke([this] { Object().Destroy(); }, destroyTime);
    }

private:
    static void CopyPose(const SceneObject& from, SceneObject& to) {
        to.SetPose(from.Position(), from.Rotation());
        for (SceneObject* bone : to.Children()) {
            if (const SceneObject* source = from.FindChild(bone->name)) CopyPose(*source, *bone);
        }
    }
};

}  // namespace kd
