/*
 * Builds a wheel lying flat, its axle along y, so that its round parts can be turned on a lathe.
 * Wheel opens the transform that stands the result up, and the helpers must run while it is open,
 * since they all work in the flat frame. Detail adds parts as it rises: first the tyre alone, then
 * rim and spokes, then rotors and trim. Each helper sets its own paint, so none relies on the
 * colour left by another.
 */
#include "content/models/BikeModel.h"
#include "content/models/BikeSculptor.h"

namespace kd {
namespace {

constexpr float RimRadius = 0.255f;
constexpr float HubRadius = 0.055f;

}  // namespace

MeshData BikeSculptor::Wheel(bool front) {
    {
        // From here on the axle runs along y, with +y on the right.
        const auto laidFlat = mesh_.At(Vec3(0), Euler(0, 0, -90));
        const float halfWidth = front ? 0.072f : 0.112f;
        AddTyre(halfWidth);
        if (Shows(Detail::Near)) {
            AddRim(halfWidth * 0.8f);
            AddSpokes();
        }
        if (Shows(Detail::Close) && front) {
            for (const float side : {1.0f, -1.0f}) AddRotor(side * 0.078f, 0.182f, finish::Alloy, finish::Gold);
        } else if (Shows(Detail::Close)) {
            // The rear rim reaches 0.112 * 0.8 = 0.0896 to each side, so a rotor at 0.09 lies just
            // beyond its edge.
            AddRotor(0.09f, 0.125f, finish::Alloy, finish::Casting);
            AddRotor(-0.112f, 0.13f, finish::Gold, finish::Casting);
        }
    }
    // Take empties the mesh but not the builder's state; the block above has already put the
    // transform and colour back for the next part.
    return mesh_.Take();
}

void BikeSculptor::AddTyre(float halfWidth) {
    const float crown = BikeFrame::WheelRadius;
    mesh_.Paint(finish::Rubber);
    // Rim and spokes are left out here too, so the walls run in to 0.06 and nearly close the
    // wheel.
    if (!Shows(Detail::Near)) {
        return mesh_.Lathe({{0.06f, -halfWidth}, {crown, -halfWidth / 2}, {crown, halfWidth / 2}, {0.06f, halfWidth}},
                           wheelSides_);
    }
    // Zero steps would divide by zero below, so the coarse tyre has to return before this.
    const int steps = ByDetail(detail_, 0, 2, 4, 10);
    std::vector<Vec2> profile{{RimRadius, -halfWidth * 0.8f}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = Lerp(-1.35f, 1.35f, float(i) / float(steps));
        // At the last angle, 1.35, the wall is 0.066 below the crown and at 0.976 of the half
        // width.
        profile.emplace_back(crown - 0.085f * (1 - std::cos(angle)), halfWidth * std::sin(angle));
    }
    profile.emplace_back(RimRadius, halfWidth * 0.8f);
    mesh_.Lathe(profile, wheelSides_);
    if (!Shows(Detail::Close)) return;

    // Two marks on each wall, by which the wheel is seen to turn.
    mesh_.Paint(Color::Hex(0xe8e4d0, 0.2f));
    for (const float side : {1.0f, -1.0f}) {
        for (const float start : {0.0f, 180.0f}) {
            std::vector<Path> mark(2);
            for (int i = 0; i < 4; ++i) {
                const Quat turn = Euler(0, start + side * 9 * float(i), 0);
                // The sign of `side` also reverses the run of the points, so that each sheet faces
                // away from the wheel.
                mark[0].push_back(turn * Vec3(0.283f, side * (halfWidth * 0.93f + 0.002f), 0));
                mark[1].push_back(turn * Vec3(0.269f, side * (halfWidth * 0.865f + 0.002f), 0));
            }
            mesh_.Sheet(mark);
        }
    }
}

void BikeSculptor::AddRim(float halfWidth) {
    // The profile runs downward, so the surface faces the axle. Its ends meet those of the tyre's
    // profile.
    mesh_.Paint(livery_.rims)
        .Lathe({{RimRadius, halfWidth}, {RimRadius - 0.035f, 0}, {RimRadius, -halfWidth}}, wheelSides_);
    if (!Shows(Detail::Close)) return;
    mesh_.Cylinder({0, -0.08f, 0}, {0, 0.08f, 0}, HubRadius, sides_ + 2);
    // Rim tape in the bike's own colour.
    const float y = halfWidth + 0.003f;
    mesh_.Paint(livery_.primary);
    // A profile running inward faces +y, and one running outward faces -y, hence the opposite
    // order of the two tapes.
    mesh_.Lathe({{RimRadius + 0.004f, y}, {RimRadius - 0.01f, y}}, wheelSides_);
    mesh_.Lathe({{RimRadius - 0.01f, -y}, {RimRadius + 0.004f, -y}}, wheelSides_);
}

void BikeSculptor::AddSpokes() {
    mesh_.Paint(livery_.rims);
    const float reach = RimRadius - 0.025f;
    for (int spoke = 0; spoke < shape_.spokes; ++spoke) {
        // Ends with each pass, `continue` included; otherwise the turns would add up.
        const auto turned = mesh_.At(Vec3(0), Euler(0, 360 * float(spoke) / float(shape_.spokes), 0));
        const auto rod = [&](Vec3 from, Vec3 to, float radius) {
            mesh_.Cone(from, to, radius, radius * 0.7f, ByDetail(detail_, 3, 3, 4, 8));
        };
        if (!shape_.splitSpokes || !Shows(Detail::Close)) {
            rod(Vec3(0), {reach, 0, 0.025f}, 0.022f);
            continue;
        }
        for (const float side : {1.0f, -1.0f}) rod({0.03f, 0, 0}, {reach, 0, side * 0.04f}, 0.014f);
    }
}

void BikeSculptor::AddRotor(float offset, float radius, Color face, Color carrier) {
    // The rotor is built facing +y. A negative offset mirrors it, so it still faces away from the
    // wheel.
    const auto placed = mesh_.At({0, offset, 0}, NoRotation, {1, Sign(offset), 1});
    const float inner = radius * 0.76f;
    const MeshBuilder::Mark start = mesh_.Here();
    mesh_.Paint(face).Lathe({{radius, 0}, {inner, 0}}, wheelSides_);
    mesh_.Paint(carrier);
    for (int arm = 0; arm < 6; ++arm) {
        const auto turned = mesh_.At(Vec3(0), Euler(0, 60 * float(arm), 0));
        // The outer end overlaps the ring by 0.004 and sits 0.001 behind its face, so the two are
        // not coplanar.
        mesh_.Quad({0.02f, 0, 0.016f}, {inner + 0.004f, -0.001f, 0.03f}, {inner + 0.004f, -0.001f, 0.008f},
                   {0.02f, 0, -0.016f});
    }
    if (!Shows(Detail::Showroom)) return;

    // Comes before the holes, which therefore stay one-sided.
    mesh_.AddBackFaces(start);
    mesh_.Paint(finish::Shade);
    for (int hole = 0; hole < 36; ++hole) {
        // Three radii in turn: for a radius of 0.182, about 0.149, 0.160 and 0.171.
        const float out = Lerp(inner, radius, 0.25f + 0.25f * float(hole % 3));
        mesh_.Disc(Euler(0, 10 * float(hole), 0) * Vec3(out, 0.001f, 0), WorldUp, 0.0042f, 5);
    }
}

}  // namespace kd
