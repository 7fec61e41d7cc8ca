/*
 * Builds models of houses, container stacks, boulders and towers from random draws, and scatters
 * them over the theme's settlements. BuildSettlements picks a spot, has MakeBuilding make a whole
 * Structure, and keeps it only if the site is free over its radius. MakeBuilding hands the kinds
 * without a maker of their own to MakeHouse, which reads their proportions from the table in
 * StyleOf. The makers draw from one shared Random, so a draw added or moved changes whatever is
 * built after it.
 */
#include "content/circuits/scenery/Buildings.h"

namespace kd::circuits {
namespace {

/// The size of one window's worth of wall.
constexpr float Bay = 3.2f;
// Bounds the search: a settlement too crowded for its count ends up with fewer buildings instead
// of looping for ever.
constexpr int TriesPerBuilding = 10;

struct HouseStyle {
    std::vector<std::uint32_t> walls;
    std::uint32_t roof;
    float pitch;  // the roof's height over its depth; 0 for a flat one
    float hip;    // the share of the ridge that is sloped away
    float eaves;
    // The fewest and the most, both of which can be drawn.
    glm::ivec2 storeys;
};

// The table is filled on the first call and stays, so callers may hold the reference. A kind
// without a row makes at() throw std::out_of_range.
const HouseStyle& StyleOf(Building kind) {
    static const std::map<Building, HouseStyle> styles{
        {Building::Villa, {{0xe8c890, 0xdca868, 0xf0dcb8, 0xd89870}, 0xb4552e, 0.36f, 0.45f, 0.7f, {2, 3}}},
        {Building::WhiteHouse, {{0xf0f0f0, 0xeae4d8}, 0xc4623a, 0.42f, 0.05f, 0.4f, {1, 2}}},
        {Building::Cottage, {{0xa89e8c, 0x9a6a54, 0xd8d4c8}, 0xdde4ec, 0.55f, 0.04f, 0.4f, {1, 2}}},
        {Building::Haveli, {{0xf0a088, 0xe88a70, 0xf4c08c}, 0xf8e4c4, 0, 0, 0.5f, {2, 4}}},
        {Building::Minka, {{0xeee6d4, 0x8a6848}, 0x46505c, 0.42f, 0.4f, 1.6f, {1, 2}}},
        {Building::Shack,
         {{0xffd040, 0x48b8e0, 0xf07860, 0x78d090, 0xf8f0e0, 0xf098c0}, 0xb85a38, 0.28f, 0.1f, 0.4f, {1, 3}}},
        {Building::Block, {{0xd0cec8, 0xb4c0cc, 0xd0bca0}, 0xb8bcc0, 0, 0, 0.2f, {7, 15}}},
    };
    return styles.at(kind);
}

Structure MakeHouse(Building kind, Random& random) {
    const HouseStyle& style = StyleOf(kind);
    // The upper end of an integer Range is left out, hence the + 1. Taller houses are also wider:
    // 12 storeys give at least 2 * (2 + 12 / 6) = 8 bays, so 25.6 m across, 38.4 m high and 12.8 m
    // deep.
    const int storeys = random.Range(style.storeys.x, style.storeys.y + 1);
    // An even number of bays keeps the windows whole at the corners.
    const Vec3 size = Bay * Vec3(2 * (random.Range(2, 4) + storeys / 6), storeys, storeys > 3 ? 4 : 2);
    const Color wall = Color::Hex(random.Pick(style.walls)),
                roof = Color::Hex(style.roof).Scaled(random.Range(0.85f, 1.05f));
    // The width is at least four bays and the depth at most four, so half the width is the larger
    // half whichever way the house is turned.
    Structure house{.radius = size.x * 0.5f};
    Block(house.model[Surface::Windows].Paint(wall), Vec3(0), size);
    // A windowless footing of two bays, 6.4 m, below the origin, so that no gap opens under the
    // house on sloping ground.
    Block(house.model[Surface::Plain].Paint(wall.Scaled(0.88f)), {0, -2 * Bay, 0}, {size.x, 2 * Bay, size.z});

    MeshBuilder& mesh = house.model[Surface::Plain].Paint(roof);
    const Vec3 top = WorldUp * size.y, cover{size.x + 2 * style.eaves, 0.5f, size.z + 2 * style.eaves};
    if (style.pitch > 0) {
        // The upper size has no depth, which closes the roof to a ridge. A villa's hip of 0.45
        // leaves a ridge 55% as long as the eaves. The roof starts 0.2 m down inside the walls to
        // hide the joint.
        Taper(mesh, top - WorldUp * 0.2f, {cover.x, cover.z * style.pitch, cover.z}, {cover.x * (1 - style.hip), 0});
        // The ridge is at cover.z * pitch - 0.2 above the walls, so the extra 0.8 lifts the
        // chimney 1 m clear of it at any pitch.
        Block(mesh.Paint(wall.Scaled(0.85f)), top + WorldRight * size.x * 0.25f, {1, cover.z * style.pitch + 0.8f, 1});
    } else {
        Block(mesh, top, cover);
        Block(mesh.Paint(wall), top, {4, 3, 4});
        // The dome's profile begins at height 3, the top of the box just built.
        if (kind == Building::Haveli) Turned(mesh.Paint(roof), top, {{3, 3}, {2.2f, 4.8f}, {0, 6.2f}}, 6);
    }
    return house;
}

Structure MakeContainers(Random& random) {
    constexpr std::array Coats{0xc8402c, 0x2868b0, 0xe8a020, 0x30885c, 0xd8d8d0, 0x8a3c30};
    const Vec3 size{12, 2.6f, 2.5f};
    Structure stack{.radius = 8};
    for (int row = -1; row <= 1; ++row) {
        // The level is drawn once for each row, so the three rows differ in height. Level 0 spans
        // -1.6 to 1 m and is partly buried, which hides uneven ground.
        for (int level = random.Range(1, 5); level >= 0; --level) {
            Block(stack.model[Surface::Plain].Paint(Color::Hex(random.Pick(Coats))),
                  {0, float(level - 1) * size.y + 1, float(row) * 2.7f}, size);
        }
    }
    return stack;
}

Structure MakeBoulders(Random& random, Color rock) {
    // Squaring the draw favours small heaps: 0.5 gives a radius of 6, and the range is 4 to 12.
    Structure heap{.radius = 4 + 8 * std::pow(random.Value(), 2.0f)};
    MeshBuilder& mesh = heap.model[Surface::Rock];
    for (const float share : {0.7f, 0.45f, 0.3f}) {
        const float r = heap.radius * share;
        // A boulder of radius r is set no farther out than the heap's radius less r, which keeps
        // its nominal outline inside the plot.
        const Vec3 foot = AtHeight(Towards(random.Range(0.0f, 360.0f)) * (heap.radius - r), 0);
        // This has to be a named variable: it holds the placement until the end of the loop body,
        // and AddCrag below builds round the plain origin.
        const auto tilted = mesh.At(foot, Euler(random.InsideUnitSphere() * 22.0f));
        mesh.Paint(rock.Scaled(random.Range(0.8f, 1.05f)));
        AddCrag(mesh, random, Vec3(0), {{r * 0.75f, -r * 0.6f}, {r, r * 0.45f}, {r * 0.6f, r * 1.05f}}, 5, 0.3f);
    }
    return heap;
}

}  // namespace

// The profile runs from the foot up. Each side gives one point to every ring, so the rings have
// equal lengths as lofting needs, and the first point isn't repeated at the end.
void AddCrag(MeshBuilder& mesh, Random& random, Vec3 foot, const std::vector<Vec2>& profile, int sides,
             float roughness) {
    std::vector<Path> rings(profile.size());
    for (int side = 0; side < sides; ++side) {
        // The same at every height, which makes flutes down the cliffs.
        const Vec2 spoke = Towards(360 * float(side) / float(sides)) * (1 + random.Range(-roughness, roughness));
        for (std::size_t i = 0; i < profile.size(); ++i) {
            // With a roughness of 0.3 a point strays by up to 12% in radius and 6% in height, on
            // top of the spoke's own 30%.
            const Vec2 jitter = Vec2(1) + Vec2(random.InsideUnitSphere()) * Vec2(0.4f, 0.2f) * roughness;
            rings[i].push_back(foot + AtHeight(spoke * profile[i].x * jitter.x, profile[i].y * jitter.y));
        }
    }
    mesh.Loft(rings, MeshBuilder::Shading::Flat);
}

// The profile is in shares of the size. A size of {52, 135} puts the skirt's edge 119.6 m out and
// 20 m underground, with the cliffs between about 57 and 119 m up.
void AddButte(MeshBuilder& mesh, Random& random, Vec3 foot, Vec2 size) {
    std::vector<Vec2> profile{{2.3f, -0.15f}, {1.45f, 0.2f}, {1.04f, 0.42f}, {0.96f, 0.88f}, {0.8f, 0.91f}, {0.74f, 1}};
    for (Vec2& point : profile) point *= size;
    AddCrag(mesh, random, foot, profile, 16, 0.2f);
}

void AddSkyscraper(Model& model, Random& random, Vec3 foot, Vec2 size) {
    constexpr std::array Tints{0xffffff, 0xc4dcff, 0xffe0d0, 0xb8f0f0, 0xd8ccff};
    constexpr std::array Crowns{0x60e0ff, 0xff70b0, 0xffd890, 0xffffff};
    // This reference is used again after model[Surface::Lamps] is fetched below, so fetching one
    // surface must not move another.
    MeshBuilder& glass = model[Surface::Glass].Paint(Color::Hex(random.Pick(Tints)));
    // The lower shaft ends at the shoulder and a thinner one goes on to size.y. The crown is added
    // on top, so the whole stands taller than size.y.
    const float shoulder = size.y * random.Range(0.6f, 0.9f), neck = size.x * random.Range(0.55f, 0.85f);
    Block(glass, foot - WorldUp * 20.0f, {size.x, shoulder + 20, size.x});
    Block(glass, foot + WorldUp * shoulder, {neck, size.y - shoulder, neck});
    MeshBuilder& crown = model[Surface::Lamps].Paint(Color::Hex(random.Pick(Crowns)));
    if (random.Value() < 0.5f) {
        Block(crown, foot + WorldUp * size.y, {neck, size.x * 0.06f, neck});
    } else {
        Taper(glass, foot + WorldUp * size.y, {neck, neck * random.Range(0.4f, 1.6f), neck}, Vec2(0));
    }
}

Structure MakeBuilding(Building kind, Random& random, const Theme& theme) {
    Structure building;
    switch (kind) {
        case Building::Containers: return MakeContainers(random);
        case Building::Tower:
            building.radius = random.Range(15.0f, 24.0f);
            // The shaft's half width is three quarters of the radius, which leaves some ground
            // round it.
            AddSkyscraper(building.model, random, Vec3(0), {building.radius * 1.5f, random.Range(60.0f, 190.0f)});
            return building;
        case Building::Boulder: return MakeBoulders(random, theme.palette.rock);
        default: return MakeHouse(kind, random);
    }
}

// Each settlement gets one random street direction, then tries spots until it has its count or
// runs out of tries.
void BuildSettlements(Site& site) {
    Random& random = site.random;
    for (const Settlement& settlement : site.theme.settlements) {
        const float street = random.Range(0.0f, 90.0f);
        const bool tall = settlement.kind == Building::Tower || settlement.kind == Building::Block;
        for (int tries = 0, built = 0; built < settlement.count && tries < settlement.count * TriesPerBuilding;
             ++tries) {
            const Vec2 spoke = Towards(random.Range(0.0f, 360.0f));
            // The square root spreads the spots evenly by area: a draw of 0.25 lands at half the
            // radius, inside which lies a quarter of the ground.
            const Vec2 place = settlement.at + spoke * settlement.radius * std::sqrt(random.Value());
            // Built before the spot is tested, because the radius is only known afterwards.
            // Rejected buildings use up random numbers too.
            const Structure building = MakeBuilding(settlement.kind, random, site.theme);
            if (!site.IsFree(place, building.radius)) continue;
            site.Claim(place, building.radius);
            // Quarter turns from the street keep all the walls of a settlement parallel or square
            // to each other.
            const Quat facing = Euler(0, street + 90 * float(random.Range(0, 4)), 0);
            // Low buildings are dropped in the distance except every third one built, so a village
            // thins out without vanishing.
            site.Place(building.model, tall || built % 3 == 0 ? seen::Always : Visibility{seen::Far.distance, 1},
                       PoseMatrix(site.terrain.Point(place) + WorldUp * 0.5f, facing));
            ++built;
        }
    }
}

}  // namespace kd::circuits
