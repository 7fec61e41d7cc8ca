/*
 * Builds each landmark as a Structure round its own origin and sets the theme's landmarks on the
 * site. BuildLandmarks takes each place from the theme, gets the model from MakeLandmark, stands
 * it on the ground or the water and claims its plot. Parts that meet the ground mostly start below
 * it, so that slopes don't leave them hanging. A builder keeps its last painted colour, so the
 * order of the Paint calls matters.
 */
#include "content/circuits/scenery/Monuments.h"

// The landmarks of steel and of rock, and the placing of them all.

namespace kd::circuits {
namespace {

constexpr Color Enamel = Color::Hex(0xf2f4f6);
constexpr Color SignalRed = Color::Hex(0xdc3428);
constexpr Color Neon = Color::Hex(0x70e8ff);
constexpr Color WarmLight = Color::Hex(0xffe2a0);
constexpr auto Smooth = MeshBuilder::Shading::Smooth;

// The pylons stand at 190 m on both sides of the middle, and the deck runs on to 855 m each way.
// No radius is set, so the bridge claims no room.
Structure CableBridge() {
    constexpr float Deck = 38, Pylon = 150, Span = 190;
    Structure bridge;
    MeshBuilder& steel = bridge.model[Surface::Plain].Paint(Color::Hex(0x384060));
    MeshBuilder& lights = bridge.model[Surface::Lamps];
    steel.Box({0, Deck, 0}, {9 * Span, 6, 26});
    lights.Paint(WarmLight).Box({0, Deck + 3, 0}, {9 * Span, 1.4f, 27});
    for (const float side : BothSides) {
        const Vec3 top{side * Span, Pylon, 0};
        // Two legs, 40 m apart at the foot, lean together to one top.
        for (const float z : {-20, 20}) lights.Paint(Enamel).Beam({top.x, -10, z}, top, Vec2(9));
        lights.Paint(SignalRed).Box(top + WorldUp * 3.0f, Vec3(4));
        for (int cable = -6; cable <= 6; ++cable) {
            lights.Paint(Lerp(Enamel, Neon, float(std::abs(cable)) / 6));
            // Cable 0 would hang straight down the pylon. The farther a cable lands, the higher it
            // starts: the first from 36 m below the top to 30 m out, the sixth from 6 m below to
            // 180 m out, just short of mid-span.
            if (cable != 0)
                lights.Beam(top - WorldUp * float(42 - 6 * std::abs(cable)), {top.x + float(cable) * 30, Deck, 0},
                            Vec2(1.7f));
        }
        // The piers start at 418 m, beyond the last cable at 370 m. Their tops, at 36 m, go 1 m
        // into the deck.
        for (float x = 2.2f * Span; x < 4.5f * Span; x += 90) Block(steel, {side * x, -10, 0}, {7, Deck + 8, 16});
    }
    return bridge;
}

Structure Crane() {
    Structure crane{.radius = 18};
    MeshBuilder& steel = crane.model[Surface::Plain];
    // Only one side is written out, at x = 9, and the other is its mirror image. The red set here
    // also colours the two crossbeams after it.
    steel.Mirrored([&] {
        for (const float z : {-9, 9}) steel.Paint(SignalRed).Beam({9, -10, z}, {9, 38, z}, Vec2(1.7f));
        steel.Beam({9, 14, -9}, {9, 14, 9}, Vec2(1.4f));
        steel.Beam({9, 14, 9}, {9, 37, -9}, Vec2(1));
        steel.Beam({9, 38, -9}, {0, 60, -7}, Vec2(1.2f));
    });
    for (const float z : {-9, 9}) steel.Box({0, 37, z}, {19, 2, 2});
    // The boom reaches out to the front, 58 m against 26 m behind. The stays below hold it from
    // the peak where the sloping beams meet.
    steel.Paint(Enamel).Beam({0, 39, 26}, {0, 39, -58}, {4, 2.6f});
    for (const float z : {-52, -30, 24}) steel.Beam({0, 60, -7}, {0, 40, z}, Vec2(0.6f));
    steel.Box({0, 43, 14}, {9, 6, 13});
    return crane;
}

Structure Ship(Random& random, const Theme& theme) {
    Structure ship;
    MeshBuilder& mesh = ship.model[Surface::Plain];
    // Both outlines list their five points in the same order, which lofting needs. Only the bow
    // moves, from 80 m at the waterline to 94 m at the deck, and that rakes the stem.
    const auto deck = [](float y, float bow) {
        return Path{{-85, y, -13}, {60, y, -13}, {bow, y, 0}, {60, y, 13}, {-85, y, 13}};
    };
    mesh.Paint(Color::Hex(0x1c3454)).Loft({deck(-1, 80), deck(11, 94)}, MeshBuilder::Shading::Flat);
    Block(ship.model[Surface::Windows], {-70, 11, 0}, {12.8f, 22, 25.6f});
    Block(mesh.Paint(SignalRed), {-80, 11, 0}, {5, 27, 6});
    // Nine stacks, each 12 m long, at steps of 13 m. Stretching them threefold across fills 23.7 m
    // of the 26 m beam.
    for (float x = -52; x < 60; x += 13) {
        const auto placed = mesh.At({x, 12, 0}, NoRotation, {1, 1, 3});
        // Only the plain surface is copied, which is the only one a container stack uses.
        mesh.Append(MakeBuilding(Building::Containers, random, theme).model[Surface::Plain].Data());
    }
    return ship;
}

Structure Lighthouse() {
    Structure tower{.radius = 8};
    MeshBuilder& mesh = tower.model[Surface::Plain];
    // Starts at -1 so that the first band, down to -7 m, is underground. Its remainder is -1,
    // which isn't 0 either, so it takes the white and the stripes still alternate.
    for (int band = -1; band < 5; ++band) {
        const auto at = [](int level) { return Vec2(5 - 0.4f * float(level), 7 * level); };
        Turned(mesh.Paint(band % 2 == 0 ? SignalRed : Enamel), Vec3(0), {at(band), at(band + 1)}, 12, Smooth);
    }
    // The shaft ends at 35 m with a radius of 3, where the gallery begins. The lamp stands on that
    // at 37 m and the roof on the lamp at 40.5 m.
    Turned(mesh.Paint(Enamel), {0, 35, 0}, {{3, 0}, {4.6f, 1}, {4.6f, 2}, {0, 2}}, 12);
    Turned(tower.model[Surface::Lamps].Paint(WarmLight), {0, 37, 0}, {{2.3f, 0}, {2.3f, 3.5f}}, 8);
    Turned(mesh.Paint(SignalRed), {0, 40.5f, 0}, {{0, 0}, {3, 0}, {0, 3.2f}}, 8);
    return tower;
}

Structure Balloon(Random& random) {
    constexpr std::array Silks{0xe83828, 0xffc820, 0x2888e0, 0xf87818, 0x20a878, 0xd83890};
    constexpr int Gores = 12;
    Structure balloon;
    MeshBuilder& mesh = balloon.model[Surface::Plain];
    const Color silk = Color::Hex(random.Pick(Silks));
    const std::vector<Vec2> profile{{1.6f, 3.5f}, {7, 11}, {9.6f, 16}, {9.2f, 21}, {5.6f, 25}, {0, 26.5f}};
    // Kept outside the function below so that it counts through the repeats and alternates the
    // colours. The number of gores has to be even, or the last would match the first.
    int gore = 0;
    AllRound(mesh, Vec3(0), Gores, [&] {
        std::vector<Path> rows;
        // Putting each row in front turns the profile over, so the top comes first. With the
        // bearings going from 180 down to 150, that order makes the strip face outwards.
        for (const Vec2 point : profile)
            rows.insert(rows.begin(),
                        {{0, point.y, -point.x}, AtHeight(Towards(180 - 360.0f / Gores) * point.x, point.y)});
        mesh.Paint(gore++ % 2 == 0 ? silk : Color::Hex(0xfff0d0)).Sheet(rows);
    });
    mesh.Paint(Color::Hex(0x6a4828)).Box({0, 0.8f, 0}, Vec3(2));
    return balloon;
}

/// A needle of glass in bundled, stepped shafts.
Structure Spire() {
    constexpr int Steps = 9;
    Structure tower{.radius = 45};
    for (int step = 0; step < Steps; ++step) {
        // Each shaft is thinner and 42 m taller than the one before, from a radius of 24 m and a
        // top of 70 m to about 7 m and 406 m.
        const float share = float(step) / Steps, radius = Lerp(24, 5, share), top = 70 + 42 * float(step);
        // Steps of 120 degrees share the shafts among three sides, and the tallest ends up less
        // than half a metre from the middle.
        const Vec3 foot = AtHeight(Towards(120 * float(step)) * Lerp(20, 0, share * 1.1f), 0);
        Turned(tower.model[Surface::Glass].Paint(Color::Hex(0xdcecff)), foot,
               {{radius, -Steps}, {radius, top}, {0, top}}, 6);
        Turned(tower.model[Surface::Lamps].Paint(Neon), foot, {{radius + 0.5f, top - 2.5f}, {radius + 0.5f, top}}, 6);
    }
    // Starts 6 m below the top of the tallest shaft, so that it grows out of the glass.
    Turned(tower.model[Surface::Lamps].Paint(Enamel), {0, 400, 0}, {{3, 0}, {0, 85}}, 5);
    return tower;
}

/// A hotel that bellies out from its mast.
Structure SailTower() {
    constexpr float Height = 170;
    Structure tower{.radius = 45};
    // The outline starts at the foot of the mast, and the curve ends on the same line at the top,
    // so closing it makes the straight back edge.
    std::vector<Vec2> sail{{-35, -10}};
    Path rim;
    for (int i = 0; i <= 10; ++i) {
        const float up = float(i) / 10;
        // The sine peaks at about 0.29 of the height, where the sail stands 78 m out from the
        // mast. At the top it is back to 0.
        sail.emplace_back(-35 + 78 * std::sin(Pi * (0.3f + 0.7f * up)), up * Height - 10);
        rim.emplace_back(sail.back(), 0);
    }
    tower.model[Surface::Glass].Paint(Color::Hex(0xc8e4ff)).Extrude(sail, -12, 12);
    MeshBuilder& frame = tower.model[Surface::Lamps].Paint(Color::Hex(0xf4ecff));
    for (std::size_t i = 1; i < rim.size(); ++i)
        frame.Cylinder(rim[i - 1] - WorldForward * 12.0f, rim[i] - WorldForward * 12.0f, 2.6f, 4);
    // Four metres deeper than the sail, so the mast shows on both faces, and it rises 45 m above
    // the sail.
    Taper(frame, {-37, -10, 0}, {8, Height + 45, 28}, Vec2(1));
    return tower;
}

Structure Wheel() {
    constexpr int Cabins = 20;
    constexpr float Radius = 48;
    // The extra 8 m keep the lowest cabin, whose floor hangs 4 m below the rim, above the ground.
    const Vec3 hub{0, Radius + 8, 0};
    Structure wheel{.radius = 30};
    MeshBuilder& lights = wheel.model[Surface::Lamps];
    // The wheel stands upright, across the x axis. An index equal to the number of cabins comes
    // back to the first point, which closes the rim.
    const auto rim = [&](int i) { return hub + Vec3(Towards(360.0f * float(i) / Cabins) * Radius, 0); };
    for (int i = 0; i < Cabins; ++i) {
        lights.Paint(Color::Hex(0xff78c8)).Cylinder(rim(i), rim(i + 1), 1, 4);
        lights.Paint(Neon.Scaled(0.85f)).Cylinder(hub, rim(i), 0.4f, 3);
        lights.Paint(WarmLight).Box(rim(i) - WorldUp * 2.5f, {4, 3, 3});
    }
    MeshBuilder& legs = wheel.model[Surface::Plain].Paint(Enamel);
    for (const Vec2 foot : {Vec2(-22, -8), Vec2(22, -8), Vec2(-22, 8), Vec2(22, 8)})
        legs.Cylinder(AtHeight(foot, -8), hub, 1.4f, 5);
    return wheel;
}

Structure WaterTower(const Theme& theme) {
    Structure tower{.radius = 10};
    MeshBuilder& mesh = tower.model[Surface::Plain].Paint(Color::Hex(0x6a5a50));
    // One leg and its braces, repeated at quarter turns. The first brace climbs from this leg's
    // foot to the next leg, about 5 m out at that height, and the second comes back to this leg
    // near its top.
    AllRound(mesh, Vec3(0), 4, [&] {
        mesh.Beam({6, -4, 6}, {4, 24, 4}, Vec2(0.6f));
        mesh.Beam({6, 0, 6}, {-5, 12, 5}, Vec2(0.3f));
        mesh.Beam({-5, 12, 5}, {4, 23, 4}, Vec2(0.3f));
    });
    Turned(mesh.Paint(Enamel), {0, 22, 0}, {{0, 0}, {6.5f, 2.5f}, {6.5f, 11}}, 12);
    Turned(mesh.Paint(theme.palette.accent), {0, 33, 0}, {{7.2f, 0}, {0, 4}}, 12);
    return tower;
}

Structure Butte(Random& random, const Theme& theme) {
    Structure butte{.radius = 110};
    MeshBuilder& rock = butte.model[Surface::Rock].Paint(theme.palette.rock);
    AddButte(rock, random, Vec3(0), {52, 135});
    // A lone pillar beside the table. It stands where the table's skirt is still about 27 m high,
    // so its own foot merges into the scree.
    AddCrag(rock, random, {76, 0, 0}, {{50, -10}, {13, 45}, {9, 100}, {6, 118}}, 8, 0.2f);
    return butte;
}

Structure RockArch(Random& random, const Theme& theme) {
    constexpr int Segments = 12, Sides = 7;
    Structure arch{.radius = 30};
    std::vector<Path> rings(Segments + 1);
    for (int i = 0; i <= Segments; ++i) {
        // The angle is 0 at the crown. Going 98 degrees to each side takes the ends about 5 m
        // underground.
        const Vec3 outward(Towards(Lerp(-98, 98, float(i) / Segments)), 0);
        // The rock is 5 m thick at the crown and about 13 m at the feet.
        const float girth = Lerp(13, 5, outward.y);
        for (int side = 0; side < Sides; ++side) {
            const Vec2 spoke = Towards(360.0f * float(side) / Sides) * girth * random.Range(0.8f, 1.15f);
            // One part of the spoke thickens the arch away from its centre and the other gives it
            // depth, so each ring lies square to the curve.
            rings[i].push_back(outward * (Vec3(41, 34, 0) + spoke.x) + WorldForward * spoke.y * 1.3f);
        }
    }
    arch.model[Surface::Rock].Paint(theme.palette.rock).Loft(rings, MeshBuilder::Shading::Flat);
    return arch;
}

/// A dome of granite with forest round its foot.
Structure Peak(Random& random, const Theme& theme) {
    Structure peak{.radius = 130};
    MeshBuilder& rock = peak.model[Surface::Rock];
    AddCrag(rock, random, Vec3(0), {{170, -12}, {112, 40}, {86, 95}, {72, 150}, {54, 195}, {32, 222}, {10, 232}}, 18,
            0.09f);
    // Colours the finished crag by height, so no paint is needed before. Rock replaces the forest
    // between 45 and 120 m, and green comes back from 200 m towards the summit.
    rock.Edit({}, [&](Vertex& vertex) {
        vertex.color = Lerp(Color::Hex(0x2c7430), theme.palette.rock,
                            InverseLerp(45, 120, vertex.position.y) - InverseLerp(200, 235, vertex.position.y));
    });
    return peak;
}

}  // namespace

// There is no default case, which lets compilers warn when a new landmark is missing here. A value
// outside the enumeration gives an empty structure.
Structure MakeLandmark(Landmark kind, Random& random, const Theme& theme) {
    switch (kind) {
        case Landmark::CableBridge: return CableBridge();
        case Landmark::Crane: return Crane();
        case Landmark::Ship: return Ship(random, theme);
        case Landmark::Lighthouse: return Lighthouse();
        case Landmark::HillFort: return monuments::HillFort();
        case Landmark::Gateway: return monuments::Gateway();
        case Landmark::Balloon: return Balloon(random);
        case Landmark::BellTower: return monuments::BellTower();
        case Landmark::Duomo: return monuments::Duomo();
        case Landmark::Pagoda: return monuments::Pagoda();
        case Landmark::Torii: return monuments::Torii();
        case Landmark::Aqueduct: return monuments::Aqueduct();
        case Landmark::Spire: return Spire();
        case Landmark::SailTower: return SailTower();
        case Landmark::Wheel: return Wheel();
        case Landmark::Butte: return Butte(random, theme);
        case Landmark::RockArch: return RockArch(random, theme);
        case Landmark::WaterTower: return WaterTower(theme);
        case Landmark::Peak: return Peak(random, theme);
        case Landmark::Castle: return monuments::Castle();
        case Landmark::Abbey: return monuments::Abbey();
        case Landmark::Windmill: return monuments::Windmill(random);
    }
    return {};
}

void BuildLandmarks(Site& site) {
    for (const LandmarkSite& place : site.theme.landmarks) {
        const Structure landmark = MakeLandmark(place.kind, site.random, site.theme);
        // Where the ground lies under water the landmark stands at sea level, as ships and bridges
        // need. The lift is added to that, for a balloon say.
        const float ground = std::max(site.terrain.Height(place.at), Terrain::SeaLevel);
        site.Place(
            landmark.model, seen::Always,
            PoseMatrix(AtHeight(place.at, ground + place.lift), Euler(0, place.bearing + 180, 0), Vec3(place.scale)));
        // Landmarks keep their given places without asking whether they are free. The claim only
        // holds off what is tested after it, so buildings that should avoid landmarks have to be
        // placed later.
        site.Claim(place.at, landmark.radius * place.scale);
    }
}

}  // namespace kd::circuits
