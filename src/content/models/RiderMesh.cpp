/*
 * Builds the rider's body in the rest pose as one skinned mesh, at a chosen level of detail. Soft
 * parts are lists of level cuts that Skin turns into rings and lofts; pads, visor, gloves and
 * boots are added on top. Heights are in the rider's frame and agree with the joints of
 * RiderBones, so the two must change together. Texture area, bone and placement are state of the
 * one shared builder, so the order of calls within a part matters. Limbs are shaped for the right
 * side and mirrored for the left.
 */
#include "content/models/RiderMesh.h"

#include "content/models/MeshBuilder.h"
#include "content/models/RiderBones.h"
#include "content/models/RiderSkin.h"

namespace kd {
namespace {

using skin::Swatch;

/// A level cut through a part: half its width, and how far it reaches to the front and to the back.
struct Section {
    float y, halfWidth, front, back;
    /// The least detail that has this section.
    Detail from = Detail::Far;
};
using Sections = std::vector<Section>;

constexpr Detail Near = Detail::Near, Close = Detail::Close;

// Cuts run from top to bottom, as in the lists below. A cut without a level is in every mesh: Far
// keeps 5 of these 11, Near 8, Close and Showroom all.
const Sections TorsoSections{
    {1.68f, 0.065f, 0.065f, 0.07f, Near}, {1.615f, 0.085f, 0.08f, 0.09f},        {1.57f, 0.175f, 0.105f, 0.115f, Close},
    {1.51f, 0.225f, 0.135f, 0.128f},      {1.40f, 0.205f, 0.152f, 0.132f, Near}, {1.29f, 0.18f, 0.135f, 0.124f, Close},
    {1.19f, 0.162f, 0.12f, 0.112f},       {1.09f, 0.175f, 0.12f, 0.128f, Close}, {1.0f, 0.192f, 0.118f, 0.148f},
    {0.93f, 0.15f, 0.09f, 0.12f, Near},   {0.89f, 0.06f, 0.04f, 0.05f}};
// Measured about the arm's own axis; AddArm moves it out to the shoulder. Far keeps the top, the
// elbow at 1.21 and the wrist at 0.93, so even the coarsest arm has a ring to bend at.
const Sections ArmSections{{1.578f, 0.03f, 0.035f, 0.035f},        {1.55f, 0.07f, 0.072f, 0.072f, Close},
                           {1.485f, 0.078f, 0.082f, 0.082f, Near}, {1.38f, 0.066f, 0.074f, 0.07f, Close},
                           {1.27f, 0.057f, 0.058f, 0.06f, Near},   {1.21f, 0.058f, 0.056f, 0.066f},
                           {1.14f, 0.059f, 0.059f, 0.06f, Near},   {1.03f, 0.047f, 0.048f, 0.048f, Close},
                           {0.93f, 0.034f, 0.037f, 0.037f}};
// Far keeps the top, the knee and the ankle. The knee's height follows from RiderBones: 1.02 -
// 0.03 - 0.45 = 0.54.
const Sections LegSections{{1.085f, 0.04f, 0.04f, 0.04f},         {1.04f, 0.08f, 0.085f, 0.095f, Close},
                           {0.95f, 0.104f, 0.112f, 0.12f, Near},  {0.78f, 0.096f, 0.11f, 0.102f, Close},
                           {0.62f, 0.078f, 0.085f, 0.076f, Near}, {0.54f, 0.074f, 0.082f, 0.068f},
                           {0.46f, 0.07f, 0.072f, 0.076f, Near},  {0.36f, 0.071f, 0.07f, 0.088f, Close},
                           {0.22f, 0.055f, 0.06f, 0.063f, Close}, {0.10f, 0.05f, 0.06f, 0.058f}};
// AddHelmet takes the visor's cuts from here by the indices 3, 4 and 5, so an entry inserted or
// removed before them moves the visor.
const Sections HelmetSections{{1.935f, 0.02f, 0.02f, 0.03f},          {1.92f, 0.066f, 0.07f, 0.08f, Close},
                              {1.885f, 0.105f, 0.118f, 0.122f, Near}, {1.83f, 0.13f, 0.152f, 0.15f},
                              {1.78f, 0.136f, 0.165f, 0.155f, Close}, {1.725f, 0.133f, 0.176f, 0.146f, Near},
                              {1.67f, 0.122f, 0.192f, 0.126f, Close}, {1.62f, 0.102f, 0.165f, 0.10f}};
/// The hump behind the neck, about a line up the back.
const Sections HumpSections{{1.615f, 0.03f, 0.03f, 0.03f},
                            {1.575f, 0.07f, 0.05f, 0.095f, Near},
                            {1.48f, 0.09f, 0.05f, 0.105f},
                            {1.38f, 0.07f, 0.05f, 0.072f, Close},
                            {1.30f, 0.03f, 0.03f, 0.02f}};

/// `round` goes from 0 to 1 as a skin's region does.
Vec3 PointOn(const Section& section, float round) {
    // 0 is the rider's left (-x), 0.25 the back, 0.5 the right and 0.75 the front (+z). The depth
    // switches between `front` and `back` where z is 0, so the two halves meet at the sides.
    const float x = -std::cos(2 * Pi * round), z = -std::sin(2 * Pi * round);
    return {x * section.halfWidth, section.y, z * (z > 0 ? section.front : section.back)};
}

BoneWeights Blended(int upper, int lower, float y, float jointY, float softness) {
    // From `softness` above the joint the upper bone has it all, and from as far below the lower
    // one. The second weight is the remainder, so the sum stays 255 despite rounding: at the joint
    // itself they are 127 and 128.
    const auto share = std::uint8_t(255 * glm::smoothstep(jointY - softness, jointY + softness, y));
    return {{std::uint8_t(upper), std::uint8_t(lower)}, {share, std::uint8_t(255 - share)}};
}

Vec3 JointOf(int bone) {
    // Adding up offsets is enough only because no bone is turned at rest. The right elbow is at
    // 1.02 + 0.20 + 0.30 - 0.31 = 1.21.
    return bone < 0 ? Vec3(0) : JointOf(RiderBones[bone].parent) + RiderBones[bone].offset;
}

class RiderSculptor {
public:
    explicit RiderSculptor(Detail detail) : detail_(detail), steps_(detail == Detail::Showroom ? 2 : 1) {}

    MeshData Sculpt() {
        AddTorso();
        AddHelmet();
        for (const float side : {1.0f, -1.0f}) {
            // In force while `mirrored` lives, which is one pass of the loop. A side of -1 flips
            // x, so AddArm and AddLeg place both limbs on the right and need only the bone of the
            // proper side.
            const auto mirrored = mesh_.At(Vec3(0), NoRotation, {side, 1, 1});
            AddArm(side > 0 ? RiderBone::RightArm : RiderBone::LeftArm);
            AddLeg(side > 0 ? RiderBone::RightThigh : RiderBone::LeftThigh);
        }
        return mesh_.Take();
    }

private:
    void Skin(const Sections& sections, int sides) {
        std::vector<Path> lines(sides);
        for (int i = 0; i < sides; ++i) {
            for (const Section& section : sections) {
                // The choice of cuts depends on the detail alone, so all lines come out equally
                // long; the rings below rely on that. `i / sides` stops short of 1, so the first
                // point is not repeated.
                if (detail_ >= section.from) lines[i].push_back(PointOn(section, float(i) / float(sides)));
            }
            lines[i] = SmoothPath(lines[i], steps_);
        }
        // Smoothing ran down the body, but the loft wants rings around it, so rows and columns
        // change places here.
        std::vector<Path> rings(lines[0].size());
        for (const Path& line : lines) {
            for (std::size_t i = 0; i < line.size(); ++i) rings[i].push_back(line[i]);
        }
        mesh_.Loft(rings, MeshBuilder::Shading::Smooth, detail_ >= Near);
    }

    void Skin(const Sections& sections, int sides, const skin::Region& region) {
        const MeshBuilder::Mark start = mesh_.Here();
        mesh_.MapTo(region.area);
        Skin(sections, sides);
        mesh_.Edit(start, [&](Vertex& vertex) {
            // Takes v from the height instead of the ring's number, so a painted detail stays at
            // the same height whichever cuts the level of detail leaves out. `region.top` gives
            // the upper edge of the area and `region.bottom` the lower.
            vertex.uv.y =
                region.area.y + region.area.height * InverseLerp(region.top, region.bottom, vertex.position.y);
        });
    }

    /// Shares what was made since `start` between a bone and the next one down.
    void BendAt(MeshBuilder::Mark start, int upper, int lower, float jointY, float softness) {
        mesh_.EditSkin(
            start, [&](const Vertex& vertex) { return Blended(upper, lower, vertex.position.y, jointY, softness); });
    }

    MeshBuilder& Use(Swatch swatch, int bone) { return mesh_.MapTo(skin::AreaOf(swatch)).Bind(bone); }

    /// A piece of armour.
    void Pad(Swatch swatch, int bone, Vec3 center, Vec3 radii) {
        Use(swatch, bone).Ellipsoid(center, radii, ByDetail(detail_, 4, 4, 6, 14), ByDetail(detail_, 2, 2, 4, 8));
    }

    void AddTorso() {
        const MeshBuilder::Mark start = mesh_.Here();
        Skin(TorsoSections, ByDetail(detail_, 4, 8, 12, 24), skin::Torso);
        if (detail_ >= Near) {
            const auto onTheBack = mesh_.At({0, 0, -0.1f});
            // The hump is of one colour, so it goes through the Skin without a region, which
            // leaves this swatch in place.
            Use(Swatch::Secondary, RiderBone::Chest);
            Skin(HumpSections, ByDetail(detail_, 4, 4, 8, 16));
        }
        // `start` was taken before the torso, so the hump is shared out too. The chest's joint is
        // at 1.22, so the waist bends between 1.09 and 1.35.
        BendAt(start, RiderBone::Chest, RiderBone::Hips, JointOf(RiderBone::Chest).y, 0.13f);
    }

    void AddHelmet() {
        const auto placed = mesh_.At({0, 0, 0.01f});
        // Skin binds no bone itself, so the head has to be bound before it.
        const MeshBuilder::Mark start = mesh_.Bind(RiderBone::Head).Here();
        Skin(HelmetSections, ByDetail(detail_, 6, 8, 16, 32), skin::Helmet);
        // The chin bar hangs lower than the nape.
        mesh_.Edit(start, [](Vertex& vertex) {
            // The shift grows from none at 1.72 to full at 1.62 and has the sign of z: the lowest
            // cut drops by about 0.03 in front and rises by about 0.02 behind. It comes after
            // Skin, so the texture keeps to the unshifted heights.
            vertex.position.y -= 0.2f * vertex.position.z * InverseLerp(1.72f, 1.62f, vertex.position.y);
        });
        if (detail_ < Close) return;

        // The visor follows the shell between three of its sections, and narrows towards its hinges.
        std::vector<Path> visor(3);
        // The zeros belong to Far and Near, which have returned above; the loop divides by this
        // number.
        const int columns = ByDetail(detail_, 0, 0, 8, 20);
        for (int i = 0; i <= columns; ++i) {
            // `across` runs from -1 to 1 and `round` from 0.53 to 0.97, with the front, 0.75, in
            // the middle.
            const float across = 2 * float(i) / float(columns) - 1, round = 0.75f + across * 0.22f;
            const Vec3 middle = PointOn(HelmetSections[4], round);
            // In the middle the visor reaches 0.9 of the way to the cuts above and below, from
            // 1.825 down to about 1.73. At the hinges it reaches only 0.6 up and 0.5 down, from
            // 1.81 to about 1.75.
            const Path cut{Lerp(middle, PointOn(HelmetSections[3], round), 0.9f - 0.3f * across * across), middle,
                           Lerp(middle, PointOn(HelmetSections[5], round), 0.9f - 0.4f * across * across)};
            // Widened by 3% in x and z, to lie outside the shell and not in it.
            for (int row = 0; row < 3; ++row) visor[row].push_back(cut[row] * Vec3(1.03f, 1, 1.03f));
        }
        Use(Swatch::Visor, RiderBone::Head).Sheet(visor);
        Pad(Swatch::Secondary, RiderBone::Head, {0, 1.80f, -0.125f}, {0.09f, 0.03f, 0.055f});
    }

    void AddArm(int arm) {
        // Relies on RiderBone listing each limb from the root outwards, as AddLeg does.
        const int forearm = arm + 1, hand = arm + 2;
        const auto placed = mesh_.At({JointOf(RiderBone::RightArm).x, 0, 0});
        const MeshBuilder::Mark start = mesh_.Here();
        const int sides = ByDetail(detail_, 3, 5, 8, 16);
        Skin(ArmSections, sides, skin::Arm);
        // The shoulder slopes in towards the neck, and there it stays with the chest.
        const auto shoulder = [](const Vertex& vertex) { return glm::smoothstep(1.47f, 1.6f, vertex.position.y); };
        mesh_.Edit(start, [&](Vertex& vertex) { vertex.position.x *= 1 - 0.2f * shoulder(vertex); });
        mesh_.EditSkin(start, [&](const Vertex& vertex) {
            const float y = vertex.position.y;
            // Both blends give the arm everything at 1.47, where they change over, so there is no
            // jump. Above, the chest takes over towards 1.65; the topmost ring, at 1.578, has 165
            // of 255 from it. Below, the elbow bends between 1.14 and 1.28.
            return shoulder(vertex) > 0 ? Blended(RiderBone::Chest, arm, y, 1.56f, 0.09f)
                                        : Blended(arm, forearm, y, JointOf(forearm).y, 0.07f);
        });
        if (detail_ < Near) return;

        const float wrist = JointOf(hand).y;
        // One ellipsoid stands for the whole hand at this level; Far has none.
        if (detail_ == Near) return Pad(Swatch::Primary, hand, {-0.01f, wrist - 0.06f, 0}, {0.05f, 0.09f, 0.06f});
        Pad(Swatch::Metal, arm, {0.046f, 1.49f, 0}, {0.034f, 0.05f, 0.048f});
        Pad(Swatch::Dark, forearm, {0.008f, 1.2f, -0.022f}, {0.05f, 0.062f, 0.05f});
        Use(Swatch::Dark, forearm).Cone({0, wrist + 0.085f, 0}, {0, wrist - 0.005f, 0}, 0.055f, 0.04f, sides);
        AddGlove(hand, wrist);
    }

    /// Half closed, as round a grip.
    void AddGlove(int hand, float wrist) {
        const int sides = ByDetail(detail_, 0, 0, 6, 12);
        const auto placed = mesh_.At({0, wrist, 0});
        Use(Swatch::Primary, hand)
            .Tube(SmoothPath({{-0.01f, -0.02f, 0.025f}, {-0.035f, -0.05f, 0.05f}, {-0.055f, -0.085f, 0.04f}}, steps_),
                  {0.016f}, sides);
        Pad(Swatch::Dark, hand, {0.02f, -0.075f, 0}, {0.018f, 0.03f, 0.043f});
        // Flattens the palm: a radius of 0.027 becomes 0.05 along z. The thinner tube and the pad
        // come before this line so that they are not stretched as well.
        const auto widened = mesh_.At(Vec3(0), NoRotation, {1, 1, 1.85f});
        // Curls towards -x, the palm's side on a right hand. WristOnGrip puts the bar in this
        // hollow, so the two must agree.
        Use(Swatch::Primary, hand)
            .Tube({{0, 0.015f, 0},
                   {0.004f, -0.045f, 0},
                   {0.006f, -0.095f, 0},
                   {-0.022f, -0.125f, 0},
                   {-0.058f, -0.11f, 0}},
                  {0.021f, 0.027f, 0.026f, 0.023f, 0.017f}, sides);
    }

    void AddLeg(int thigh) {
        const int shin = thigh + 1, foot = thigh + 2;
        const auto placed = mesh_.At({JointOf(RiderBone::RightThigh).x, 0, 0});
        const MeshBuilder::Mark start = mesh_.Here();
        Skin(LegSections, ByDetail(detail_, 3, 6, 8, 16), skin::Leg);
        // The knee is at 0.54, so the leg bends between 0.46 and 0.62.
        BendAt(start, thigh, shin, JointOf(shin).y, 0.08f);
        if (detail_ < Near) return;

        AddBoot(foot);
        if (detail_ < Close) return;
        Pad(Swatch::Secondary, shin, {0, 0.525f, 0.036f}, {0.066f, 0.078f, 0.068f});
        Pad(Swatch::Accent, shin, {0.062f, 0.47f, 0.03f}, {0.028f, 0.052f, 0.042f});
    }

    void AddBoot(int foot) {
        struct Cut {
            float z, halfWidth, height;
        };
        std::vector<Cut> cuts{{-0.075f, 0.03f, 0.1f},  {-0.04f, 0.05f, 0.15f}, {0.045f, 0.052f, 0.145f},
                              {0.12f, 0.054f, 0.085f}, {0.19f, 0.044f, 0.06f}, {0.225f, 0.02f, 0.04f}};
        // Heel, instep and toe are enough here. The indices refer to the full list above.
        if (detail_ == Near) cuts = {cuts[0], cuts[2], cuts[5]};
        std::vector<Path> rings;
        for (const auto& [z, w, h] : cuts) {
            // Each ring goes from the sole over the instep and back to the sole, whose corners are
            // 0.004 above the ground.
            rings.push_back(SmoothPath(
                {{-w, 0.004f, z}, {-w, h * 0.6f, z}, {0, h, z}, {w, h * 0.6f, z}, {w, 0.004f, z}}, steps_, true));
        }
        Use(Swatch::Dark, foot).Loft(rings);
        if (detail_ < Close) return;
        Pad(Swatch::Secondary, foot, {0, 0.07f, -0.035f}, {0.056f, 0.045f, 0.05f});
        Use(Swatch::Metal, foot).Beam({0.056f, 0.025f, 0.12f}, {0.046f, 0.025f, 0.19f}, {0.012f, 0.022f});
    }

    Detail detail_;
    int steps_;
    MeshBuilder mesh_;
};

}  // namespace

MeshData SculptRider(Detail detail) {
    return RiderSculptor(detail).Sculpt();
}

}  // namespace kd
