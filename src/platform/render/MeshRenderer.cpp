#include "platform/render/MeshRenderer.h"

#include "platform/core/Error.h"
#include "platform/render/DrawQueue.h"

namespace kd {

const Mesh* MeshRenderer::MeshFor(const DrawQueue& queue) const {
    const Pass pass = queue.Viewpoint().pass;
    const bool wanted = pass == Pass::Color || (pass == Pass::MovingShadows && castShadows && !horizon);
    if (!wanted || !material) return nullptr;

    const float distance = queue.DetailDistance((distanceAnchor ? *distanceAnchor : Object()).Position());
    if (distance < minDistance || distance >= drawDistance) return nullptr;
    const Mesh* chosen = mesh.get();
    for (const DetailLevel& detail : details) {
        if (distance >= detail.from) chosen = detail.mesh.get();
    }
    return chosen;
}

void MeshRenderer::Submit(DrawQueue& queue) {
    const Mesh* shape = MeshFor(queue);
    if (!shape) return;
    const Mat4& pose = Object().WorldMatrix();
    const Bounds box = Transformed(shape->Box(), pose);
    if (!queue.Sees(box, horizon)) return;
    queue.Add({.mesh = shape, .material = material.get(), .pose = pose, .box = box, .takesLamps = !horizon});
}

void SkinnedMeshRenderer::Bind(const std::vector<SceneObject*>& bones) {
    if (bones.size() > MaxBones) throw Fault(fmt::format("{} has more than {} bones", Object().name, MaxBones));
    bones_.assign(bones.begin(), bones.end());
    meshToBone_.clear();
    for (const SceneObject* bone : bones) {
        meshToBone_.push_back(glm::inverse(bone->WorldMatrix()) * Object().WorldMatrix());
    }
}

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    // How far the skin may stand out from the joints, as a share of the mesh's diagonal.
    constexpr float SkinReach = 0.25f;

    const Mesh* shape = MeshFor(queue);
    if (!shape) return;
    if (bones_.empty() || shape->Data().skin.empty()) return MeshRenderer::Submit(queue);

    Bounds joints;
    for (const auto& bone : bones_) joints.Include(bone->Position());
    const float reach = SkinReach * glm::length(Transformed(shape->Box(), Object().WorldMatrix()).Size());
    const Bounds box{joints.min - reach, joints.max + reach};
    if (!queue.Sees(box)) return;

    palette_.resize(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) palette_[i] = bones_[i]->WorldMatrix() * meshToBone_[i];
    queue.Add({.mesh = shape, .material = material.get(), .bones = palette_, .box = box, .takesLamps = true});
}

}  // namespace kd
