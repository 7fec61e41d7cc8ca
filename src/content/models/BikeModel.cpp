/*
 * Builds a bike as a tree of scene objects and hangs its meshes and paint on it. There are two
 * pairs of wheels: WheelFront and WheelBack sit under the axles and get no mesh here, while
 * FrontWheel and RearWheel are the ones drawn. Except in the showroom, WheelFollower copies the
 * motion of the first pair to the second. BikeFitter adds the renderers, whose meshes and pictures
 * are made lazily and, outside the showroom, cached by bike index.
 */
#include "content/models/BikeModel.h"

#include "content/models/BikeLivery.h"
#include "content/models/BikeSculptor.h"
#include "content/models/RiderPosture.h"
#include "content/models/Turntable.h"
#include "platform/render/MeshRenderer.h"

namespace kd {
namespace {

/// Turns the wheels that are drawn like those of the drive model, and lets them ride up and down a little.
class WheelFollower : public Component {
public:
    struct Link {
        Ref<SceneObject> axle, wheel, drawn;
        Vec3 rest;
    };
    std::vector<Link> links;

private:
    void OnLateFrame() override {
        constexpr float Travel = 0.045f;
        for (const Link& link : links) {
            // An axle rests one wheel radius above the ground, so the difference is how far it has
            // moved. A rise of 0.06 shows as 0.045.
            const float lift = Clamp(link.axle->LocalPosition().y - BikeFrame::WheelRadius, -Travel, Travel);
            // Up is taken in the parent's frame: the front wheel hangs under Steer, so it slides
            // along the raked fork.
            link.drawn->SetLocalPosition(link.rest + WorldUp * lift);
            link.drawn->SetLocalRotation(link.wheel->LocalRotation());
        }
    }
};

/// Hangs the meshes of one bike on its objects.
class BikeFitter {
public:
    using Sculpt = std::function<MeshData(BikeSculptor&)>;

    BikeFitter(int bikeIndex, ModelUse use, SceneObject& looks)
        : index_(bikeIndex), design_(BikeDesign::Of(bikeIndex)), use_(use), looks_(looks) {}

    void FitPart(SceneObject& object, const char* part, const Sculpt& sculpt, const MaterialPtr& material) const {
        auto& renderer = object.Add<MeshRenderer>(
            MeshOf(part, use_ == ModelUse::Showroom ? Detail::Showroom : Detail::Close, sculpt), material);
        // The parts measure their distance from the same object, and so give way to the distant
        // model together.
        renderer.distanceAnchor = looks_;
        // Leaves out the glass and the unlit lamps.
        renderer.castShadows = material->blend == Blend::Opaque && material->shading != Shading::Unlit;
        if (use_ == ModelUse::Opponent) renderer.drawDistance = NearDetailFrom;
    }

    void FitDistantModel() const {
        auto& renderer = looks_.Add<MeshRenderer>(MeshOf("whole", Detail::Near, &BikeSculptor::Whole), Paintwork());
        renderer.details = {{FarDetailFrom, MeshOf("whole", Detail::Far, &BikeSculptor::Whole)}};
        // Begins where an opponent's separate parts stop being drawn, so that the two take turns.
        renderer.minDistance = NearDetailFrom;
        renderer.drawDistance = ModelDrawDistance;
    }

    MaterialPtr Paintwork() const {
        // The picture covers 3.25 x 2.5 m, which makes 364x280 pixels for an opponent and 832x640
        // otherwise. The key holds this number, so the two sizes are not mixed up.
        const int pixelsPerMetre = use_ == ModelUse::Opponent ? 112 : 256;
        return Kept(fmt::format("bike {} paint {}", index_, pixelsPerMetre), [&] {
            const auto paint = [design = design_, pixelsPerMetre] {
                return livery::PaintPicture(design, pixelsPerMetre);
            };
            return MakeMaterial({.texture = Texture::Lazy(paint, {.repeat = false}),
                                 .shading = Shading::Glossy,
                                 .smoothness = 0.8f,
                                 .reflectivity = 0.12f});
        });
    }

private:
    /// The showroom's meshes and pictures are large, and go with the scene.
    template <class Make>
    std::invoke_result_t<Make> Kept(const std::string& key, Make make) const {
        return use_ == ModelUse::Showroom ? make() : CachedModel(key, make);
    }

    MeshPtr MeshOf(const char* part, Detail detail, const Sculpt& sculpt) const {
        // The sculpt function is not part of the key, so a part's name has to stand for one
        // function only.
        return Kept(fmt::format("bike {} {} {}", index_, part, int(detail)), [&] {
            // May run after the fitter is gone, so it holds copies of what it needs.
            return Mesh::Lazy([design = design_, detail, sculpt] {
                BikeSculptor sculptor(design, detail);
                return sculpt(sculptor);
            });
        });
    }

    int index_;
    BikeDesign design_;
    ModelUse use_;
    SceneObject& looks_;
};

MaterialPtr Glass() {
    return MakeMaterial({.shading = Shading::Glossy,
                         .smoothness = 0.95f,
                         .reflectivity = 0.2f,
                         .blend = Blend::Alpha,
                         .doubleSided = true});
}

/// A child whose frame is that of the bike's model for as long as its parent is at rest.
SceneObject& AddModelFrame(SceneObject& parent, std::string name) {
    // Undoes the parent's own turn and offset: an unturned parent at (0, 0, -0.7) gets a child at
    // (0, 0, 0.7). Only that one parent is undone, so a lowered MainBody still lowers the frame.
    const Quat back = glm::conjugate(parent.LocalRotation());
    return parent.AddChild(std::move(name), back * -parent.LocalPosition(), back);
}

}  // namespace

BikeModel BuildBikeModel(SceneObject& root, int bikeIndex, ModelUse use, float rootHeight) {
    const Vec3 front(0, BikeFrame::WheelRadius, BikeFrame::FrontAxleZ);
    const Vec3 rear(0, BikeFrame::WheelRadius, BikeFrame::RearAxleZ);
    const Quat rake = Euler(-BikeFrame::Rake, 0, 0);

    BikeModel model;
    model.mainBody = &root.AddChild("MainBody", {0, -rootHeight, 0});
    // The origin is on the ground below the rear axle, so tilting this object lifts the front
    // about that point.
    model.bikeMesh = &model.mainBody->AddChild("BikeMesh", {0, 0, rear.z});
    model.frame = &AddModelFrame(*model.bikeMesh, "Frame");
    model.axleFront = &model.frame->AddChild("AxleFront", front);
    model.axleBack = &model.frame->AddChild("AxleBack", rear);
    model.wheelFront = &model.axleFront->AddChild("WheelFront");
    model.wheelBack = &model.axleBack->AddChild("WheelBack");
    model.looks = &model.frame->AddChild("Looks");
    model.steer = &model.looks->AddChild("Steer", front, rake);

    // Lets the grips and the fork's mesh be given in the model's coordinates although they turn
    // with Steer.
    SceneObject& fork = AddModelFrame(*model.steer, "Fork");
    const Pose left = WristOnGrip(-1), right = WristOnGrip(1);
    model.leftGrip = &fork.AddChild("LeftGrip", left.position, left.rotation);
    model.rightGrip = &fork.AddChild("RightGrip", right.position, right.rotation);
    SceneObject& frontWheel = model.steer->AddChild("FrontWheel");
    SceneObject& rearWheel = model.looks->AddChild("RearWheel", rear);

    const BikeFitter fitter(bikeIndex, use, *model.looks);
    // Made once and passed on, as in the showroom each call would make another material and
    // picture.
    const MaterialPtr paint = fitter.Paintwork();
    fitter.FitPart(*model.looks, "body", &BikeSculptor::Body, paint);
    fitter.FitPart(*model.looks, "lamps", &BikeSculptor::Lamps, MakeMaterial({.shading = Shading::Unlit}));
    fitter.FitPart(*model.looks, "screen", &BikeSculptor::Screen, Glass());
    fitter.FitPart(fork, "fork", &BikeSculptor::Fork, paint);
    fitter.FitPart(
        frontWheel, "front", [](BikeSculptor& sculptor) { return sculptor.Wheel(true); }, paint);
    fitter.FitPart(
        rearWheel, "rear", [](BikeSculptor& sculptor) { return sculptor.Wheel(false); }, paint);
    if (use == ModelUse::Opponent) fitter.FitDistantModel();
    if (use == ModelUse::Showroom) {
        fitter.FitPart(*model.looks, "stand", &BikeSculptor::PaddockStand, paint);
    } else {
        // The last value is the drawn wheel's place in its own parent. Steer already stands at the
        // front axle, hence zero, while the rear wheel hangs directly under Looks.
        model.mainBody->Add<WheelFollower>().links = {{model.axleFront, model.wheelFront, frontWheel, Vec3(0)},
                                                      {model.axleBack, model.wheelBack, rearWheel, rear}};
    }
    return model;
}

Template BikePreview(int bikeIndex) {
    return [bikeIndex](SceneObject& root) {
        root.name = "BikePreview";
        SceneObject& turning = root.AddChild("Turning");
        turning.Add<Turntable>();
        // The returned pointers can be dropped, since the objects stay in the tree under the root.
        BuildBikeModel(turning, bikeIndex, ModelUse::Showroom);
    };
}

}  // namespace kd
