/*
 * Picks a mesh by pass and distance, tests its box against the view and queues it. Both kinds of
 * renderer choose through MeshFor; a skinned one without bones or weights is then drawn as a rigid
 * one.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Error.h"
#include "platform/render/DrawQueue.h"

namespace kd {

const Mesh* MeshRenderer::MeshFor(const DrawQueue& queue) const {
    const Pass pass = queue.Viewpoint().pass;
    const bool wanted = pass == Pass::Color || (pass == Pass::MovingShadows && castShadows && !horizon);
    if (!wanted || !material) return nullptr;

    const float distance = queue.DetailDistance((distanceAnchor ? *distanceAnchor : Object()).Position());
    // The near end counts and the far end does not, so of two renderers that meet at 50 m just one
    // draws there.
    if (distance < minDistance || distance >= drawDistance) return nullptr;
    const Mesh* chosen = mesh.get();
    // The last level reached wins, hence the order: with levels from 20 and 60, a distance of 70
    // takes the second.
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

void SkinnedMeshRenderer::Submit(DrawQueue& queue) {
    // How far a pose may reach from the figure's middle, as a share of the mesh's diagonal.
    constexpr float PoseReach = 0.65f;

    const Mesh* shape = MeshFor(queue);
    if (!shape) return;
    if (!poseBones || shape->Data().skin.empty()) return MeshRenderer::Submit(queue);

    const Vec3 middle = (distanceAnchor ? *distanceAnchor : Object()).Position();
    // Bones can carry vertices out of the modelled box, so a diagonal of 2 m allows 1.3 m each
    // way.
    const float reach = PoseReach * glm::length(shape->Box().Size() * Object().WorldScale());
    const Bounds box{middle - reach, middle + reach};
    if (!queue.Sees(box)) return;

    poseBones(palette_);
    if (palette_.size() > MaxBones) throw Fault(fmt::format("{} has more than {} bones", Object().name, MaxBones));
    // The item only views palette_, which must stay unchanged until it is drawn. Its pose stays
    // the identity because the bones already lead to the world.
    queue.Add({.mesh = shape, .material = material.get(), .bones = palette_, .box = box, .takesLamps = true});
}

}  // namespace kd
