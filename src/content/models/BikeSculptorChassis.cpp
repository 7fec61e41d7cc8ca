/*
 * Builds the engine, frame, swingarm, exhaust, controls and road equipment out of plates, blocks,
 * tubes and other simple solids. Parts that occur on both sides are described once, on the right,
 * inside Mirrored(); those outside it are central or belong to one side. A placement from At()
 * lasts as long as the variable that holds it, so scopes decide which parts it moves. Outlets() is
 * the one source for the ends of the exhaust, and AddExhaust() works back from them towards the
 * engine.
 */
#include <numeric>

#include "content/models/BikeModel.h"
#include "content/models/BikeSculptor.h"

namespace kd {
namespace {

const Vec3 RearAxle{0, BikeFrame::WheelRadius, BikeFrame::RearAxleZ};
const Vec3 FrontAxle{0, BikeFrame::WheelRadius, BikeFrame::FrontAxleZ};

// Local z points the way the gases go, which is why AddSilencer() builds its body towards negative
// z.
Pose Outlet(Vec3 position, Vec3 direction) {
    return {position, LookRotation(direction)};
}

}  // namespace

// Lofts copies of the outline from innerX to outerX. From Close upwards the outer edge is bevelled
// by moving the last ring's corners towards their average: a plate from 0.12 to 0.175 gets a bevel
// 0.019 deep and 0.029 wide. The outlines passed in all run rearwards along the top and return
// below; keep that order, as it settles which way the faces look. outerX has to be the larger.
void BikeSculptor::Plate(const std::vector<Vec2>& outline, float innerX, float outerX) {
    const Vec2 middle = std::accumulate(outline.begin(), outline.end(), Vec2(0)) / float(outline.size());
    const auto ring = [&](float x, float inset) {
        Path points;
        for (const Vec2& corner : outline) {
            const Vec2 point = corner + Normalized(middle - corner) * inset;
            points.emplace_back(x, point.y, point.x);
        }
        return points;
    };
    std::vector<Path> rings{ring(innerX, 0), ring(outerX, 0)};
    const float bevel = (outerX - innerX) * 0.35f;
    if (Shows(Detail::Close)) rings = {rings[0], ring(outerX - bevel, 0), ring(outerX, bevel * 1.5f)};
    mesh_.Loft(rings, MeshBuilder::Shading::Flat);
}

// The radius has an effect only at Showroom; lower levels get a plain box of the same size.
void BikeSculptor::Block(Vec3 center, Vec3 size, float radius) {
    if (Shows(Detail::Showroom)) return mesh_.RoundedBox(center, size, radius, 2);
    mesh_.Box(center, size);
}

void BikeSculptor::Pipe(const Path& path, float radius) {
    mesh_.Tube(SmoothPath(path, Shows(Detail::Showroom) ? 4 : 1), {radius}, sides_);
}

void BikeSculptor::AddEngine() {
    // The air box and the radiator, which also keep the daylight from showing through.
    mesh_.Paint(finish::Shade).Box({0, 0.74f, 0.19f}, {0.22f, 0.26f, 0.6f});
    mesh_.Paint(finish::Casting);
    Block({0, 0.40f, 0.09f}, {0.31f, 0.27f, 0.48f}, 0.06f);
    if (!Shows(Detail::Near)) return;
    mesh_.Paint(finish::Plastic).Beam({0, 0.46f, 0.43f}, {0, 0.84f, 0.50f}, {0.38f, 0.045f});
    {
        const auto tilted = mesh_.At({0, 0.5f, 0.19f}, Euler(22, 0, 0));
        mesh_.Paint(finish::Casting);
        Block({0, 0.1f, 0}, {0.33f, 0.24f, 0.19f}, 0.03f);
        // Five fins at Showroom and none below. They are 0.015 wider than the block, so 0.0075
        // shows on each side.
        for (int fin = 0; fin < ByDetail(detail_, 0, 0, 0, 5); ++fin) {
            mesh_.Paint(finish::Alloy).Box({0, 0.04f + 0.03f * float(fin), 0}, {0.345f, 0.007f, 0.19f});
        }
    }
    if (!Shows(Detail::Close)) return;

    mesh_.Mirrored([&] {
        for (const auto& [center, radius] :
             {std::pair(Vec3(0.15f, 0.44f, 0.02f), 0.098f), std::pair(Vec3(0.15f, 0.40f, 0.2f), 0.058f)}) {
            mesh_.Paint(finish::Titanium)
                .Cone(center, center + WorldRight * 0.045f, radius, radius * 0.85f, sides_ * 2);
            if (!Shows(Detail::Showroom)) continue;
            mesh_.Paint(finish::Casting).Cylinder(center, center + WorldRight * 0.052f, radius * 0.55f, sides_ * 2);
            // The bolts stand at 0.72 of the radius, between the inner cap at 0.55 and the cover's
            // outer rim at 0.85.
            for (int bolt = 0; bolt < 7; ++bolt) {
                const Vec3 at = center + Euler(float(bolt) * 360 / 7, 0, 0) * WorldUp * radius * 0.72f;
                mesh_.Paint(finish::Steel).Cylinder(at, at + WorldRight * 0.05f, 0.006f, 5);
            }
        }
    });
}

void BikeSculptor::AddFrame() {
    mesh_.Mirrored([&] {
        const bool trellis = shape_.frame == FrameStyle::Trellis;
        mesh_.Paint(trellis ? finish::Casting : finish::Alloy);
        Plate({{-0.02f, 0.74f}, {-0.15f, 0.72f}, {-0.22f, 0.56f}, {-0.19f, 0.37f}, {-0.11f, 0.36f}, {-0.09f, 0.56f}},
              0.12f, 0.175f);
        if (!trellis) {
            Plate({{0.46f, 0.90f}, {0.12f, 0.84f}, {-0.14f, 0.73f}, {-0.09f, 0.60f}, {0.14f, 0.70f}, {0.46f, 0.76f}},
                  0.12f, 0.185f);
        } else {
            const Path upper{
                {0.15f, 0.72f, -0.1f}, {0.175f, 0.785f, 0.1f}, {0.175f, 0.84f, 0.3f}, {0.06f, 0.92f, 0.58f}};
            const Path lower{
                {0.16f, 0.58f, -0.1f}, {0.19f, 0.62f, 0.13f}, {0.19f, 0.69f, 0.33f}, {0.06f, 0.80f, 0.62f}};
            mesh_.Paint(livery_.primary);
            Pipe(upper, 0.018f);
            Pipe(lower, 0.018f);
            // Zigzags between the tubes, from upper[i] to lower[i + 1] and back to upper[i + 1].
            // Two rounds give four struts and leave the last stretch, where the tubes close in on
            // the middle, open.
            for (int i = 0; i < 2 && Shows(Detail::Close); ++i) {
                Pipe({upper[i], lower[i + 1]}, 0.013f);
                Pipe({lower[i + 1], upper[i + 1]}, 0.013f);
            }
        }
        if (Shows(Detail::Close))
            mesh_.Paint(finish::Casting).Beam({0.12f, 0.6f, -0.18f}, {0.1f, 0.83f, -0.55f}, {0.025f, 0.035f});
    });
}

void BikeSculptor::AddSwingarm() {
    mesh_.Mirrored([&] {
        mesh_.Paint(shape_.frame == FrameStyle::Trellis ? finish::Alloy : finish::Casting);
        Plate({{-0.16f, 0.55f},
               {-0.36f, 0.56f},
               {-0.70f, 0.405f},
               {-0.79f, 0.385f},
               {-0.79f, 0.33f},
               {-0.66f, 0.32f},
               {-0.38f, 0.42f},
               {-0.16f, 0.43f}},
              0.128f, 0.168f);
        if (Shows(Detail::Close))
            mesh_.Paint(finish::Gold).Cylinder(RearAxle, RearAxle + WorldRight * 0.182f, 0.02f, 6);
    });
    if (!Shows(Detail::Close)) return;

    mesh_.Paint(finish::Casting).Box({0, 0.49f, -0.25f}, {0.26f, 0.1f, 0.14f});
    mesh_.Paint(finish::Gold.Scaled(0.75f));
    // The two runs of the chain, on the left only and hence outside Mirrored(). At the rear they
    // lie 0.125 above and below the axle's height of 0.36.
    mesh_.Beam({-0.112f, 0.485f, RearAxle.z}, {-0.112f, 0.53f, -0.1f}, {0.018f, 0.016f});
    mesh_.Beam({-0.112f, 0.235f, RearAxle.z}, {-0.112f, 0.40f, -0.1f}, {0.018f, 0.016f});

    const Vec3 foot(0, 0.54f, -0.28f), head(0, 0.78f, -0.21f);
    mesh_.Paint(Color::Hex(0xffc414));
    if (!Shows(Detail::Showroom)) return mesh_.Cylinder(foot, head, 0.04f, sides_);
    Path spring;
    // 60 steps of 36 degrees make six turns on the way from foot to head.
    for (int i = 0; i <= 60; ++i)
        spring.push_back(Lerp(foot, head, float(i) / 60) + Euler(0, float(i) * 36, 0) * WorldRight * 0.042f);
    mesh_.Tube(spring, {0.009f}, 5);
    mesh_.Paint(finish::Steel).Cylinder(foot, head, 0.02f, sides_);
}

void BikeSculptor::AddFootrests() {
    const Vec3 peg = BikeFrame::FootPeg;
    mesh_.Paint(finish::Steel).Mirrored([&] {
        mesh_.Cylinder({0.17f, peg.y, peg.z}, peg + WorldRight * 0.07f, 0.013f, sides_);
        Plate({{-0.19f, 0.52f}, {-0.33f, 0.50f}, {-0.43f, 0.58f}, {-0.44f, 0.52f}, {-0.37f, 0.43f}, {-0.19f, 0.47f}},
              0.174f, 0.184f);
    });
}

// Gives two poses for every style. For Long and Stubby the second is just 0.02 below the first,
// and AddExhaust() fits a silencer to the first only. Pipes has no mirrored pair but one outlet
// low on the right and one under the tail. Outlets at the tail pass through shape.Tail() and so
// move with it.
std::array<Pose, 2> BikeSculptor::Outlets(const BikeShape& shape) {
    const auto pair = [](Vec3 position, Vec3 direction) {
        const Vec3 mirror(-1, 1, 1);
        return std::array{Outlet(position, direction), Outlet(position * mirror, direction * mirror)};
    };
    const auto single = [](Vec3 position, Vec3 direction) {
        return std::array{Outlet(position, direction), Outlet(position - WorldUp * 0.02f, direction)};
    };
    switch (shape.exhaust) {
        case ExhaustStyle::Long: return single({0.26f, 0.64f, -0.93f}, {0.08f, 0.55f, -1});
        case ExhaustStyle::Megaphones: return pair({0.25f, 0.52f, -0.98f}, {0.08f, 0.36f, -1});
        case ExhaustStyle::UnderSeat: return pair(shape.Tail({0.062f, 0.945f, -1.0f}), {0.03f, 0.33f, -1});
        case ExhaustStyle::Stubby: return single({0.26f, 0.47f, -0.70f}, {0.16f, 0.5f, -1});
        case ExhaustStyle::Pipes: break;
    }
    return {Outlet({0.24f, 0.40f, -0.66f}, {0.15f, 0.3f, -1}), Outlet(shape.Tail({0, 0.975f, -1.04f}), {0, 0.3f, -1})};
}

void BikeSculptor::AddSilencer(const Pose& outlet, float length, Vec2 radii, Color color) {
    const auto placed = mesh_.At(outlet.position, outlet.rotation);
    const auto at = [](float z) { return Vec3(0, 0, z); };
    const int sides = sides_ + 2;
    mesh_.Paint(color).Tube({at(-length), at(-length * 0.85f), at(-0.05f)}, {0.028f, radii.x, radii.y}, sides);
    mesh_.Paint(color == finish::Carbon ? finish::Steel : finish::Carbon)
        .Cone(at(-0.055f), at(0), radii.y * 1.04f, radii.y * 0.78f, sides);
    mesh_.Paint(finish::Shade).Disc(at(0.002f), WorldForward, radii.y * 0.6f, sides);
}

void BikeSculptor::AddExhaust() {
    const auto outlets = Outlets(shape_);
    const auto fit = [&](const Pose& outlet, float length, Vec2 radii, Color color) {
        AddSilencer(outlet, length, radii, color);
        if (!Shows(Detail::Close)) return;
        const Vec3 back = outlet.rotation * -WorldForward;
        const Vec3 inlet = outlet.position + back * length;
        // A high inlet leads to a point above the engine's rear, a low one to a point beneath it
        // on its own side. The Long outlet is at 0.64, but its inlet lies 0.25 lower, at 0.39, and
        // so takes the low route.
        const Vec3 collector = inlet.y > 0.6f ? Vec3(inlet.x, 0.62f, -0.2f) : Vec3(Sign(inlet.x) * 0.1f, 0.24f, -0.12f);
        mesh_.Paint(finish::Titanium);
        // Starts 0.02 inside the silencer to hide the joint, then runs straight for 0.07 past the
        // inlet before it bends.
        Pipe({inlet - back * 0.02f, inlet + back * 0.07f, collector}, 0.027f);
    };
    switch (shape_.exhaust) {
        case ExhaustStyle::Long: fit(outlets[0], 0.52f, {0.056f, 0.07f}, finish::Steel); break;
        case ExhaustStyle::Stubby: fit(outlets[0], 0.32f, {0.055f, 0.075f}, finish::Carbon); break;
        case ExhaustStyle::Megaphones:
            for (const Pose& outlet : outlets) fit(outlet, 0.6f, {0.034f, 0.062f}, finish::Steel);
            break;
        case ExhaustStyle::UnderSeat:
            for (const Pose& outlet : outlets) fit(outlet, 0.45f, {0.05f, 0.058f}, finish::Alloy);
            break;
        case ExhaustStyle::Pipes:
            for (const Pose& outlet : outlets) fit(outlet, 0.36f, {0.036f, 0.046f}, finish::Titanium);
            break;
    }
    // The half fairing leaves a gap above its belly pan, through which these header pipes can be
    // seen.
    if (shape_.fairing != FairingStyle::Half || !Shows(Detail::Close)) return;
    mesh_.Paint(finish::Titanium).Mirrored([&] {
        Pipe({{0.12f, 0.6f, 0.3f},
              {0.135f, 0.53f, 0.39f},
              {0.13f, 0.36f, 0.41f},
              {0.1f, 0.24f, 0.3f},
              {0.08f, 0.235f, -0.14f}},
             0.024f);
    });
}

void BikeSculptor::AddRoadKit() {
    const bool slung = shape_.exhaust != ExhaustStyle::UnderSeat;
    const Vec3 bracket = shape_.Tail({0, 0.96f, -0.86f}),
               plate = shape_.Tail({0, 0.89f, -1.06f}) - WorldForward * 0.05f;
    mesh_.Mirrored([&] {
        const auto placed = mesh_.At({0.33f, 1.17f, 0.72f}, Euler(0, 14, 14));
        mesh_.Paint(livery_.primary).Ellipsoid(Vec3(0), {0.068f, 0.036f, 0.03f}, sides_ + 2, sides_ / 2 + 1);
        mesh_.Paint(finish::Plastic).Beam({-0.03f, -0.01f, 0.01f}, {-0.19f, -0.07f, 0.06f}, {0.022f, 0.01f});
        if (!Shows(Detail::Close)) return;
        // Flattens a sphere into a lens about 0.007 deep. Centred at -0.024, it reaches -0.031 and
        // just breaks through the housing, which ends at -0.03.
        const auto glass = mesh_.At({0, 0, -0.024f}, NoRotation, {1, 0.52f, 0.12f});
        mesh_.Paint(Color::Hex(0x9fb4cc)).Ellipsoid(Vec3(0), Vec3(0.058f), sides_ + 2, sides_ / 2 + 1);
    });
    // Silencers under the seat come out where the number plate would hang, so that style goes
    // without it.
    if (!slung || !Shows(Detail::Close)) return;

    mesh_.Paint(finish::Plastic).Beam(bracket, plate, {0.05f, 0.016f});
    const auto placed = mesh_.At(plate, Euler(25, 0, 0));
    mesh_.Box({0, -0.04f, 0}, {0.17f, 0.11f, 0.008f});
    mesh_.Paint(Color::Hex(0xe8e8e0, 0.3f)).Box({0, -0.04f, -0.004f}, {0.15f, 0.09f, 0.006f});
    mesh_.Paint(finish::Shade);
    for (const Vec2& letter : {Vec2(-0.02f, -0.02f), {0.02f, -0.02f}, {-0.04f, -0.06f}, {0, -0.06f}, {0.04f, -0.06f}}) {
        // Each letter is a square 0.024 wide. Its z of -0.008 lies just behind the pale plate's
        // rear face at -0.007.
        const auto at = [&](float x, float y) { return Vec3(letter + Vec2(x, y) * 0.012f, -0.008f); };
        mesh_.Quad(at(-1, 1), at(1, 1), at(1, -1), at(-1, -1));
    }
    mesh_.Paint(Color::Hex(0xff9a1a)).Mirrored([&] {
        mesh_.Cone({0.085f, 0.015f, 0}, {0.15f, 0.02f, 0}, 0.016f, 0.008f, sides_);
    });
}

void BikeSculptor::AddInstruments() {
    mesh_.Paint(finish::Plastic).Beam({0, 0.9f, 0.66f}, {0, 1.0f, 0.85f}, {0.2f, 0.1f});
    // AddLamps() puts the lit face on this block with the same placement, so change both together.
    const auto placed = mesh_.At({0, 1.075f, 0.715f}, Euler(38, 0, 0));
    Block(Vec3(0), {0.17f, 0.1f, 0.03f}, 0.012f);
}

void BikeSculptor::AddForkLegs() {
    // From here on, the origin is the front axle and y runs up along the legs, leaning back by the
    // rake.
    const auto raked = mesh_.At(FrontAxle, Euler(-BikeFrame::Rake, 0, 0));
    const auto at = [](float height) { return Vec3(0.112f, height, 0); };
    mesh_.Mirrored([&] {
        // Below Close, one cylinder stands for the whole leg. Otherwise three sections overlap, at
        // 0.08 to 0.1 and at 0.25 to 0.26, so that no gap opens between them.
        mesh_.Paint(finish::Gold).Cylinder(at(Shows(Detail::Close) ? 0.25f : 0), at(0.72f), 0.031f, sides_);
        if (!Shows(Detail::Close)) return;
        mesh_.Paint(finish::Steel).Cylinder(at(0.08f), at(0.26f), 0.023f, sides_);
        mesh_.Paint(finish::Casting).Cylinder(at(-0.035f), at(0.1f), 0.032f, sides_);
        // The brake caliper, on its bracket.
        mesh_.Beam(at(0.03f), {0.1f, 0.02f, -0.14f}, {0.02f, 0.07f});
        mesh_.Paint(Color::Hex(0xd3241c));
        Block({0.088f, 0.015f, -0.155f}, {0.05f, 0.13f, 0.055f}, 0.018f);
    });
    if (!Shows(Detail::Close)) return;
    mesh_.Paint(finish::Alloy);
    for (const float height : {0.52f, 0.70f}) Block({0, height, -0.008f}, {0.29f, 0.026f, 0.08f}, 0.012f);
    mesh_.Paint(finish::Steel).Cylinder({-0.15f, 0, 0}, {0.15f, 0, 0}, 0.015f, sides_);
}

void BikeSculptor::AddHandlebar() {
    // The clamp is given in the model's frame but lies on the raked leg: 0.695 up it is 0.635
    // higher and 0.283 further back than the axle, which gives y = 0.995 and z = 0.597. Change it
    // along with the rake or the axle. The bar, rubber and lever follow BikeFrame::Grip by
    // themselves.
    const Vec3 grip = BikeFrame::Grip, clamp(0.112f, 0.995f, 0.598f);
    const Vec3 along = glm::normalize(grip - clamp);
    mesh_.Mirrored([&] {
        mesh_.Paint(finish::Alloy).Cylinder(clamp, grip + along * 0.085f, 0.013f, sides_);
        mesh_.Paint(finish::Rubber).Cylinder(grip - along * 0.065f, grip + along * 0.065f, 0.02f, sides_);
        if (!Shows(Detail::Showroom)) return;
        mesh_.Paint(finish::Plastic).Cylinder(grip - along * 0.1f, grip - along * 0.065f, 0.03f, sides_);
        mesh_.Paint(finish::Steel);
        Pipe({grip - along * 0.11f, grip - along * 0.06f + Vec3(0.02f, -0.01f, 0.07f),
              grip + along * 0.07f + Vec3(0.02f, -0.02f, 0.075f)},
             0.006f);
    });
    mesh_.Paint(Color::Hex(0xd9b25a)).Cylinder({0.16f, 1.04f, 0.63f}, {0.16f, 1.075f, 0.63f}, 0.022f, sides_);
}

}  // namespace kd
