/*
 * Builds landmark models from simple solids such as walls, turned profiles, tapers, arches and
 * domes. Each landmark function starts a Structure with its radius, draws into the mesh builders
 * of its model, one per surface, and returns it. A colour given to Paint stays on its builder
 * until the next Paint, and some helpers paint too, so the order of calls decides the colours.
 * Openings and doors are set on the side of negative z, which is the front.
 */
#include "content/circuits/scenery/Monuments.h"

namespace kd::circuits::monuments {
namespace {

/// How far walls reach into the ground, so that they can stand on a slope.
constexpr float Footing = 16;
constexpr Color Gloom = Color::Hex(0x2a2428);
constexpr Color Terracotta = Color::Hex(0xb8552e);
constexpr Color Marble = Color::Hex(0xf6efe0);
constexpr Color Vermilion = Color::Hex(0xe2401c);
constexpr Color Slate = Color::Hex(0x3a444e);

// Lowers the foot and adds the same amount to the height, so the top stays where the caller wants
// it: a wall 16 high at y = 0 runs from -16 to 16.
void Wall(MeshBuilder& mesh, Vec3 foot, Vec3 size) {
    Block(mesh, foot - WorldUp * Footing, size + WorldUp * Footing);
}

/// Merlons along the x axis.
void Battlements(MeshBuilder& mesh, Vec3 middle, float length, float merlon) {
    // One merlon stands in the middle of each piece, which keeps the row centred. Where a piece is
    // exactly 2 * merlon long, a tooth 1.1 merlons wide leaves a gap of 0.9.
    for (const Stretch gap : Stretch{-length / 2, length / 2}.Split(2 * merlon)) {
        Block(mesh, middle + WorldRight * gap.Middle(), {merlon * 1.1f, merlon, merlon * 0.6f});
    }
}

/// A square tower, battlemented on all four sides.
void Keep(MeshBuilder& mesh, Vec3 foot, float width, float height, float merlon) {
    Wall(mesh, foot, {width, height, width});
    // AllRound repeats the drawing about foot, so the callback works relative to it. Adding foot
    // here again would move the battlements off the tower.
    AllRound(mesh, foot, 4, [&] { Battlements(mesh, {0, height, -width / 2}, width, merlon); });
}

/// A row of dark openings along the x axis.
void Arcade(Model& model, Vec3 middle, float length, Vec2 opening) {
    for (const Stretch bay : Stretch{-length / 2, length / 2}.Split(opening.x * 2)) {
        // Set 0.4 in front of the given z, so callers pass the plane of the wall itself. Gloom
        // stays on the Plain builder afterwards, so whatever is drawn there next has to paint
        // first.
        Doorway(model[Surface::Plain].Paint(Gloom), middle + Vec3(bay.Middle(), 0, -0.4f), opening);
    }
}

// The profile is in units of the radius: distance from the axis, then height. It ends on the axis
// at 1.7, which closes the top, so a dome of radius 10 is 17 high.
void Dome(MeshBuilder& mesh, Vec3 foot, float radius, int sides = 8) {
    std::vector<Vec2> profile{{1, 0}, {1.02f, 0.3f}, {0.85f, 0.7f}, {0.48f, 1.05f}, {0.08f, 1.25f}, {0, 1.7f}};
    for (Vec2& point : profile) point *= radius;
    Turned(mesh, foot, profile, sides);
}

/// A domed kiosk on four pillars.
void Pavilion(Model& model, Vec3 foot, float radius) {
    MeshBuilder& mesh = model[Surface::Plain].Paint(Marble);
    AllRound(mesh, foot, 4, [&] { Block(mesh, Vec3(0.7f, 0, 0.7f) * radius, Vec3(0.2f, 1.3f, 0.2f) * radius); });
    mesh.Box(foot + WorldUp * radius * 1.35f, Vec3(2.6f, 0.15f, 2.6f) * radius);
    Dome(mesh, foot + WorldUp * radius * 1.4f, radius);
}

}  // namespace

Structure HillFort() {
    Structure fort{.radius = 95};
    MeshBuilder& stone = fort.model[Surface::Masonry].Paint(Color::Hex(0xf6c078));
    Wall(stone, {0, 0, 0}, {170, 16, 64});
    Battlements(stone, {0, 16, -32}, 170, 2.6f);
    for (const float x : {-85, -30, 30, 85}) {
        Turned(stone, {x, 0, -32}, {{11, -Footing}, {8.5f, 21}, {9.5f, 22}, {9.5f, 24}, {0, 24}}, 8);
        Pavilion(fort.model, {x, 24, -32}, 5);
    }
    // Width, height and depth of three blocks that all stand on the ground, one inside the other.
    // Heights have to rise as the footprints shrink, or an inner block would vanish: the tops are
    // at 32, 46 and 59.
    const std::array<Vec3, 3> tiers{{{124, 32, 40}, {78, 46, 30}, {34, 59, 22}}};
    for (const Vec3 tier : tiers) {
        Block(stone.Paint(tier.y > 40 ? Color::Hex(0xf49c7c) : Color::Hex(0xfcd498)), Vec3(0), tier);
        fort.model[Surface::Plain].Paint(Marble).Box(WorldUp * tier.y, {tier.x + 3, 0.9f, tier.z + 3});
        Arcade(fort.model, {0, tier.y - 9, -tier.z / 2}, tier.x - 6, {3.4f, 6});
        for (const float side : BothSides) Pavilion(fort.model, {side * (tier.x / 2 - 5), tier.y, 5 - tier.z / 2}, 4);
    }
    Dome(fort.model[Surface::Plain].Paint(Marble), {0, 59, 2}, 10, 10);
    return fort;
}

Structure Gateway() {
    Structure gate{.radius = 30};
    MeshBuilder& stone = gate.model[Surface::Masonry].Paint(Color::Hex(0xf4907a));
    Arch(stone, {0, -4, 0}, {24, 34, 12}, {13, 26});
    for (const float side : BothSides) {
        // The side arches are 14 wide around 19, so they start at x = 12, where the main arch
        // ends. Their tops at -4 + 23 = 19 carry the smaller kiosks.
        Arch(stone, {side * 19, -4, 0}, {14, 23, 10}, {7, 15});
        Turned(stone, {side * 28, 0, 0}, {{3.4f, -4}, {2.4f, 32}, {3.8f, 33}, {0, 33}}, 8);
        Pavilion(gate.model, {side * 28, 33, 0}, 2.4f);
        Pavilion(gate.model, {side * 18, 19, 0}, 3);
    }
    gate.model[Surface::Plain].Paint(Marble).Box({0, 30, 0}, {26, 1, 14});
    Dome(gate.model[Surface::Plain], {0, 30, 0}, 7);
    return gate;
}

Structure BellTower() {
    Structure tower{.radius = 10};
    MeshBuilder& stone = tower.model[Surface::Masonry];
    Wall(stone.Paint(Color::Hex(0xd08858)), Vec3(0), {10, 54, 10});
    Taper(stone.Paint(Marble), {0, 52, 0}, {10, 5, 10}, Vec2(13));
    Block(stone, {0, 57, 0}, {13, 3, 13});
    Block(stone, {0, 60, 0}, {8, 11, 8});
    MeshBuilder& trim = tower.model[Surface::Plain];
    AllRound(trim, Vec3(0), 4, [&] {
        // Gloom has to be set again on each side, because the disc below leaves the builder on
        // marble. The openings stand 0.2 in front of the faces at -4 and -5, so that the wall does
        // not swallow them.
        Doorway(trim.Paint(Gloom), {0, 62, -4.2f}, {3.6f, 7});
        Doorway(trim, {0, 26, -5.2f}, {1.6f, 4});
        trim.Paint(Marble).Disc({0, 44, -5.2f}, -WorldForward, 3, 10);
    });
    Taper(trim.Paint(Terracotta), {0, 71, 0}, {9.5f, 9, 9.5f}, Vec2(0));
    return tower;
}

Structure Duomo() {
    Structure church{.radius = 38};
    MeshBuilder& stone = church.model[Surface::Masonry].Paint(Marble);
    MeshBuilder& tiles = church.model[Surface::Plain];
    Wall(stone, Vec3(0), {72, 22, 22});
    Taper(tiles.Paint(Terracotta), {0, 22, 0}, {74, 7, 24}, {72, 0});
    Turned(stone, {14, 0, 0}, {{16, -Footing}, {16, 36}, {17, 37}, {0, 37}}, 8);
    Turned(tiles, {14, 37, 0}, {{15.5f, 0}, {14.5f, 7}, {11, 14}, {6, 19}, {2.5f, 21}}, 8);
    // Starts at 57, one below the open end of the dome at 58, and its radius of 2.6 covers the
    // hole of 2.5.
    Turned(stone, {14, 57, 0}, {{2.6f, 0}, {2.6f, 6}, {0, 11}}, 6);
    Arcade(church.model, {-19, 9, -11}, 32, {2.8f, 9});
    return church;
}

Structure Pagoda() {
    constexpr int Storeys = 5;
    constexpr float Storey = 8;
    Structure pagoda{.radius = 20};
    Wall(pagoda.model[Surface::Masonry].Paint(Color::Hex(0xb0aca4)), Vec3(0), {24, 3, 24});
    MeshBuilder& mesh = pagoda.model[Surface::Plain];
    for (int i = 0; i < Storeys; ++i) {
        const float width = 14 - 1.5f * float(i), floor = 3 + Storey * float(i), eaves = width + 11;
        Block(mesh.Paint(Vermilion), {0, floor, 0}, {width, Storey, width});
        AllRound(mesh, WorldUp * floor, 4, [&] {
            for (const float x : {-0.3f, 0.0f, 0.3f})
                Panel(mesh.Paint(x == 0 ? Gloom : Marble), {x * width, 2.2f, -width / 2 - 0.2f}, {width * 0.22f, 3});
        });
        Taper(mesh.Paint(Vermilion.Scaled(0.7f)), {0, floor + 4.2f, 0}, {width, 1, width}, Vec2(eaves));
        Taper(mesh.Paint(Slate), {0, floor + 5.2f, 0}, {eaves + 0.6f, 1.2f, eaves + 0.6f}, Vec2(width + 4));
        // Between storeys this ends at floor + 8.2 with width - 1, just above the next floor and
        // 0.5 wider than the storey that rises through it. The last roof closes to a point
        // instead.
        Taper(mesh, {0, floor + 6.4f, 0}, {width + 4, i + 1 < Storeys ? 1.8f : 4.5f, width + 4},
              Vec2(i + 1 < Storeys ? width - 1 : 0));
    }
    Turned(mesh.Paint(Color::Hex(0xe8b838)), {0, 3 + Storeys * Storey, 0}, {{0.5f, 0}, {1, 5}, {0.4f, 10}, {0, 16}}, 6);
    return pagoda;
}

Structure Torii() {
    Structure gate{.radius = 12};
    MeshBuilder& mesh = gate.model[Surface::Plain];
    // Draws one half and its mirror image, so the beams start at x = 0 to meet in the middle.
    mesh.Mirrored([&] {
        mesh.Paint(Vermilion).Cone({7.6f, -2, 0}, {6.8f, 15, 0}, 0.85f, 0.7f, 10);
        mesh.Beam({0, 11.8f, 0}, {9.6f, 11.8f, 0}, {0.6f, 1.1f});
        for (const float lift : {0.0f, 0.9f}) {
            mesh.Paint(lift > 0 ? Slate : Vermilion).Beam({0, 15 + lift, 0}, {6, 15.2f + lift, 0}, {1.2f + lift, 1});
            // Starts at 5.9, inside the beam that ends at 6, so that no notch opens where the
            // slope changes.
            mesh.Beam({5.9f, 15.2f + lift, 0}, {11 + lift, 16 + lift * 1.2f, 0}, {1.2f + lift, 1});
        }
    });
    mesh.Paint(Slate).Box({0, 13.4f, 0}, {1.4f, 2.4f, 0.8f});
    return gate;
}

Structure Aqueduct() {
    struct Tier {
        float floor, height, span, depth;
        int arches;
    };
    Structure aqueduct{.radius = 40};
    MeshBuilder& stone = aqueduct.model[Surface::Masonry].Paint(Color::Hex(0xf4d8a4));
    // Each floor is the previous floor plus its height: -10 + 34 = 24, then 24 + 20 = 44. Span
    // times arches is 270 in all three tiers, which keeps their ends flush, so these numbers have
    // to change together.
    for (const Tier tier : {Tier{-10, 34, 30, 9, 9}, Tier{24, 20, 30, 7, 9}, Tier{44, 9, 10, 5, 27}}) {
        const float length = tier.span * float(tier.arches);
        for (const Stretch bay : Stretch{-length / 2, length / 2}.Split(tier.span)) {
            Arch(stone, {bay.Middle(), tier.floor, 0}, {tier.span, tier.height, tier.depth},
                 {tier.span * 0.74f, tier.height * 0.84f});
        }
        stone.Box({0, tier.floor + tier.height, 0}, {length + 2, 1, tier.depth + 1.5f});
    }
    return aqueduct;
}

Structure Castle() {
    Structure castle{.radius = 60};
    MeshBuilder& stone = castle.model[Surface::Masonry].Paint(Color::Hex(0xb4ada0));
    Keep(stone, Vec3(0), 76, 15, 2.6f);
    Keep(stone, {4, 0, 6}, 30, 44, 2.6f);
    // Stands on a corner of the keep above: 4 - 15 = -11 and 6 - 15 = -9.
    Keep(stone, {-11, 0, -9}, 9, 54, 1.6f);
    Keep(stone, {0, 0, -38}, 18, 23, 2);
    Arcade(castle.model, {0, 0, -47}, 14, {7, 12});
    for (const float height : {22, 33}) Arcade(castle.model, {7, height, -9}, 18, {2.2f, 6});
    AllRound(stone, Vec3(0), 4, [&] {
        Turned(stone, {38, 0, 38}, {{8.5f, -Footing}, {7.5f, 24}, {9, 26}, {9, 29}, {0, 29}}, 10);
        // Seven merlons at 8 from the tower's axis, within its rim of 9. The outer AllRound
        // carries them to the other corners.
        AllRound(stone, {38, 29, 38}, 7, [&] { Block(stone, {0, 0, 8}, {3.6f, 2.2f, 1.4f}); });
    });
    MeshBuilder& flag = castle.model[Surface::Plain];
    Block(flag.Paint(Marble), {-11, 54, -9}, {0.5f, 14, 0.5f});
    flag.Paint(Color::Hex(0xd02028)).Box({-6.5f, 65, -9}, {9, 5, 0.3f});
    return castle;
}

Structure Abbey() {
    Structure ruin{.radius = 40};
    MeshBuilder& stone = ruin.model[Surface::Masonry].Paint(Color::Hex(0xb8a890));
    for (int bay = 0; bay < 6; ++bay) {
        const float x = float(bay) * 10 - 30;
        for (const float z : {-9, 9}) {
            Arch(stone, {x, -6, z}, {10, 19, 2.4f}, {6.5f, 16});
            // Bay 0 has no upper arch at z = 9, and bays 0 to 2 have none at z = -9, so the two
            // walls break off at different places.
            if (bay > (z < 0 ? 2 : 0)) Arch(stone, {x, 13, z}, {10, 10, 2}, {4.5f, 8});
        }
    }
    Keep(stone, {33, 0, 0}, 17, 42, 1.8f);
    Arcade(ruin.model, {33, 26, -8.5f}, 13, {3, 11});
    return ruin;
}

Structure Windmill(Random& random) {
    Structure mill{.radius = 13};
    MeshBuilder& mesh = mill.model[Surface::Plain];
    Turned(mesh.Paint(colors::White), Vec3(0), {{5.4f, -6}, {4.6f, 14}}, 12, MeshBuilder::Shading::Smooth);
    Turned(mesh.Paint(Slate), Vec3(0), {{5.2f, 14}, {0, 19.5f}}, 12);
    Doorway(mesh.Paint(Color::Hex(0x2c5c9c)), {0, 0, -5.3f}, {1.8f, 3.6f});
    const float turned = random.Range(20.0f, 70.0f);
    for (int sail = 0; sail < 4; ++sail) {
        // The frame is held by placed, which has to live until both boxes are drawn. The hub at z
        // = -6 clears the cap, whose radius is 5.2.
        const auto placed = mesh.At({0, 14.5f, -6}, Euler(0, 0, turned + 90 * float(sail)));
        mesh.Paint(Color::Hex(0x40302a)).Box({0, 6, 0}, {0.45f, 12.5f, 0.5f});
        mesh.Paint(Color::Hex(0x9a7c5c)).Box({1.2f, 7.5f, 0}, {2.4f, 9, 0.15f});
    }
    return mill;
}

}  // namespace kd::circuits::monuments
