/*
 * Assembles riders as scene objects: a root with an animator and a skeleton, a tree of bones, and
 * a skinned mesh that follows them. BuildRiderModel does the common work, and the two templates
 * add what the menu and the podium need. Meshes, textures and the material come from a cache by
 * name, so riders share them.
 */
#include "content/models/RiderModel.h"

#include "bike/BikerVictoryMaterialHandler.h"
#include "bike/MenuAnimator.h"
#include "content/models/BikeEffects.h"
#include "content/models/RiderAnimations.h"
#include "content/models/RiderMesh.h"
#include "content/models/RiderSkin.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"

namespace kd {
namespace {

MeshPtr RiderMesh(Detail detail) {
    // The detail is part of the key, so each level is a mesh of its own, sculpted lazily.
    return CachedModel(fmt::format("rider {}", int(detail)),
                       [detail] { return Mesh::Lazy([detail] { return SculptRider(detail); }); });
}

Skeleton& AddSkeleton(RiderModel& rider) {
    using namespace RiderBone;
    auto& skeleton = rider.root->Add<Skeleton>();
    for (int i = 0; i < Count; ++i) {
        const RiderBoneShape& shape = RiderBones[i];
        // A parent has to come before its children in RiderBones, since its object is looked up
        // here. Only the hips, with parent -1, hang on the root.
        rider.bones[i] =
            &(shape.parent < 0 ? rider.root : rider.bones[shape.parent])->AddChild(shape.name, shape.offset);
        // Kept in the order of RiderBone, because the mesh's weights and the limbs below refer to
        // bones by that index.
        skeleton.bones.emplace_back(rider.bones[i]);
    }
    skeleton.limbs = {{{LeftArm, LeftForearm, LeftHand},
                       {RightArm, RightForearm, RightHand},
                       {LeftThigh, LeftShin, LeftFoot},
                       {RightThigh, RightShin, RightFoot}}};
    return skeleton;
}

}  // namespace

TexturePtr RiderSkinTexture(int skinIndex) {
    return CachedModel(fmt::format("skin {}", skinIndex), [skinIndex] {
        // A copy, so that the lazy painting owns its design and does not reach back into the
        // shared list.
        const RiderSkin design = Shared<ModelDesigns>().skins.at(skinIndex);
        return Texture::Lazy([design] { return skin::PaintPicture(design); }, {.repeat = false});
    });
}

MaterialPtr RiderMaterial() {
    return CachedModel("rider", [] {
        return MakeMaterial(
            {.texture = RiderSkinTexture(0), .shading = Shading::Glossy, .smoothness = 0.75f, .reflectivity = 0.12f});
    });
}

RiderModel BuildRiderModel(SceneObject& root, ModelUse use, AnimationSetPtr animations) {
    // "Looks" is made before the skeleton adds the hips, which keeps it the root's first child.
    RiderModel rider{.root = &root, .looks = &root.AddChild("Looks")};
    root.Add<Animator>(std::move(animations));
    const Ref<Skeleton> skeleton = AddSkeleton(rider);

    auto& mesh = rider.looks->Add<SkinnedMeshRenderer>(
        RiderMesh(use == ModelUse::Showroom ? Detail::Showroom : Detail::Close), RiderMaterial());
    mesh.poseBones = [skeleton](std::vector<Mat4>& matrices) { skeleton->SkinMatrices(matrices); };
    // Distance is measured from the hips, which go with the body when the bones leave the rest
    // pose.
    mesh.distanceAnchor = rider.bones[RiderBone::Hips];
    // Only opponents change to coarser meshes with distance and get a draw distance here. Other
    // uses keep the one mesh chosen above.
    if (use == ModelUse::Opponent) {
        mesh.details = {{NearDetailFrom, RiderMesh(Detail::Near)}, {FarDetailFrom, RiderMesh(Detail::Far)}};
        mesh.drawDistance = ModelDrawDistance;
    }
    rider.mesh = &mesh;
    return rider;
}

Template MenuRider() {
    return [](SceneObject& root) {
        root.name = "MenuRider";
        BuildRiderModel(root, ModelUse::Showroom, riderAnimations::InTheMenu());
        // It keeps the feet on the floor where there are no real shadows.
        SceneObject& shade = root.AddChild("Shade", {0, 0.01f, 0.03f});
        // Squeezed along z into an oval; the height of 0.01 lifts it off the floor.
        shade.SetLocalScale({1, 1, 0.8f});
        effects::AddBlobShadow(shade);
        auto& walker = root.Add<MenuAnimator>();
        // The menu set is also the one the animator starts with; the riding set is given for the
        // other state.
        walker.menuAnimatorController = riderAnimations::InTheMenu();
        walker.gameplayAnimatorController = riderAnimations::Riding();
    };
}

Template VictoryRider() {
    return [](SceneObject& root) {
        root.name = "VictoryRider";
        const RiderModel rider = BuildRiderModel(root, ModelUse::Showroom, riderAnimations::OnThePodium());
        auto& victory = root.Add<BikerVictoryMaterialHandler>();
        victory.biker_material = RiderMaterial();
        victory.BikerMeshReference = {rider.mesh};
        // These names have to match the triggers of OnThePodium.
        victory.riderVictoryAnimation = {{{"Champion"}}, {{"RunnerUp"}}, {{"Third"}}};
    };
}

}  // namespace kd
