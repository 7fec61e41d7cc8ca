/*
 * Places the ground, the sea if the theme has a coast, and the distant ranges round the circuit's
 * centre. BuildHorizon gives each range a new model and picks a builder by its relief: a sheet for
 * hills and mountains, a lofted cone for a volcano, and a row of separate shapes for mesas and
 * skylines. The first two share PaintSlopes, which has to come after their geometry because it
 * works on finished vertices. Only the row of shapes draws from the site's random numbers.
 */
#include "content/art/Noise.h"
#include "content/circuits/scenery/Buildings.h"

namespace kd::circuits {
namespace {

// How far the sea's sheet runs out from the coast, and to either side.
constexpr float SeaReach = 20000;
// The ground covered by one repeat of the water's texture.
constexpr float WaveSpan = 120;
constexpr float SlopeSpan = 1100;
constexpr Color Snow = Color::Hex(0xf6f9ff);
/// Ranges start under the land and the sea.
constexpr float Root = -20;

/// Sharp crests where the noise passes through its middle.
float Ridges(Vec2 place) {
    // Three layers of noise, each twice as fine and half as strong. Their weights add up to 1.75,
    // so crests in all three give 1. Squaring widens the valleys: a middling 0.5 becomes 0.25.
    float sum = 0;
    for (const int scale : {1, 2, 4})
        sum += (1 - std::abs(2 * noise::Smooth(place * float(scale), scale) - 1)) / float(scale);
    return std::pow(sum / 1.75f, 2.0f);
}

/// Rock that darkens towards its foot, under a ragged cap of snow.
void PaintSlopes(MeshBuilder& mesh, const Range& range) {
    mesh.Edit({}, [&](Vertex& vertex) {
        const float share = vertex.position.y / range.height;
        const float ragged = noise::Smooth(OnMap(vertex.position) / 70.0f) - 0.5f;
        const Color rock = range.color.Scaled(0.9f + 0.3f * share + 0.2f * ragged);
        // The factor of 20 makes the change to snow take a twentieth of the height: with a snow
        // line of 0.7 and no raggedness it starts at 0.7 and is complete at 0.75.
        vertex.color = Lerp(rock, Snow, (share + 0.25f * ragged - range.snowLine) * 20);
        // Rounding up to whole repeats lets the texture meet itself on a full ring: 37,700 m round
        // gives 35, not 34.3. The coordinates are scaled in place, so a mesh must go through here
        // only once.
        const float breadth = range.distance * (range.to - range.from) * DegToRad;
        vertex.uv *= Vec2(std::ceil(breadth / SlopeSpan), 2 * range.height / SlopeSpan);
    });
}

// Builds only the slope that faces the circuit. The crest is at the range's distance and the foot
// three heights nearer, so a range has to be farther away than three times its height.
void AddRidge(MeshBuilder& mesh, const Range& range, Vec2 centre) {
    const bool craggy = range.relief == Relief::Mountains;
    const int rows = craggy ? 7 : 4;
    const auto columns = Stretch{range.from, range.to}.Split(craggy ? 1.1f : 2.5f);
    // On a full ring the first and last columns share their places, and so their noise, and meet
    // by themselves. Shorter ranges sink to the root over the outer 18% at each end instead of
    // stopping in a wall.
    const bool ring = range.to - range.from >= 360;
    std::vector<Path> sheet(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        const float up = 1 - float(row) / float(rows);
        for (std::size_t i = 0; i <= columns.size(); ++i) {
            const float across = float(i) / float(columns.size());
            const Vec2 place =
                centre + Towards(Lerp(range.from, range.to, across)) * (range.distance - (1 - up) * range.height * 3);
            // Measured in heights of the range, so that tall and low ranges have peaks of similar
            // proportions.
            const Vec2 scaled = place / (range.height * (craggy ? 1.7f : 4));
            const float shape = craggy ? 0.3f + 0.8f * Ridges(scaled) : 0.15f + 1.1f * noise::Fractal(scaled, 3);
            const float ends = ring ? 1 : glm::smoothstep(0.0f, 0.18f, std::min(across, 1 - across));
            // The sine is 0 at the foot, which pins that row to the root, and levels off towards
            // the crest.
            sheet[row].push_back(AtHeight(place, Root + range.height * shape * ends * std::sin(up * Pi / 2)));
        }
    }
    mesh.Sheet(sheet);
    PaintSlopes(mesh, range);
}

void AddVolcano(MeshBuilder& mesh, const Range& range, Vec2 centre) {
    constexpr int Rings = 14, Sides = 56;
    const Vec2 vent = centre + Towards((range.from + range.to) / 2) * range.distance;
    // The range's angle sets the cone's width: 20 degrees at 8,000 m makes a foot of about 1,410
    // m. Half the angle must stay below 90 degrees.
    const float foot = range.distance * std::tan((range.to - range.from) / 2 * DegToRad);
    std::vector<Path> rings(Rings + 1);
    for (int ring = 0; ring <= Rings; ++ring) {
        // The flanks are hollow and steepen upwards: halfway up the radius is about 0.38 of the
        // foot, and 0.06 is left for the crater.
        const float up = float(ring) / Rings, radius = foot * (0.06f + 0.94f * std::pow(1 - up, 1.55f));
        for (int side = 0; side < Sides; ++side) {
            // The whole-number division gives five rings in a row the same noise, so the gullies
            // run down the slope.
            const float gully = 1 + 0.1f * noise::White(side, ring / 5);
            rings[ring].push_back(
                AtHeight(vent + Towards(360.0f * float(side) / Sides) * radius * gully, Root + range.height * up));
        }
    }
    mesh.Loft(rings);
    PaintSlopes(mesh, range);
}

/// Buttes or towers, stood side by side.
void AddSilhouettes(Model& model, Random& random, const Range& range, Vec2 centre) {
    const bool city = range.relief == Relief::Skyline;
    const float spacing = range.height * (city ? 0.22f : 3.2f);
    // One shape in each plot, at a random bearing within it, avoids both wide gaps and heaps. The
    // spacing becomes an angle: 66 m at 4,000 m is just under a degree.
    for (const Stretch plot : Stretch{range.from, range.to}.Split(spacing / range.distance * RadToDeg)) {
        const Vec2 spoke = Towards(random.Range(plot.from, plot.to));
        const Vec3 foot = AtHeight(centre + spoke * range.distance * random.Range(0.85f, 1.15f), 0);
        if (city) {
            // Buildings are tallest in the middle of the skyline and fall to 0.45 of that at its
            // ends.
            const float downtown = 0.45f + 0.55f * std::sin(Pi * InverseLerp(range.from, range.to, plot.Middle()));
            AddSkyscraper(model, random, foot,
                          range.height * Vec2(random.Range(0.13f, 0.22f), downtown * random.Range(0.35f, 1.0f)));
        } else {
            AddButte(model[Surface::Rock].Paint(range.color), random, foot,
                     range.height * Vec2(random.Range(0.3f, 1.4f), random.Range(0.6f, 1.0f)));
        }
    }
}

/// Pale over the shallows, and deep beyond.
void AddSea(Site& site, const Coast& coast) {
    // From the far sea to 90 m inland of the coast point. Colours are set at the vertices, so the
    // rows lie closer together near the shore, where the colour changes.
    const std::vector<float> depths{SeaReach, 4000, 1200, 350, 60, -90};
    const std::vector<float> widths{-SeaReach, -4000, -1200, -400, 400, 1200, 4000, SeaReach};
    std::vector<Path> sheet;
    for (const float depth : depths) {
        Path& row = sheet.emplace_back();
        for (const float width : widths) {
            row.push_back(AtHeight(coast.at + Towards(coast.bearing) * depth + Towards(coast.bearing + 90) * width,
                                   Terrain::SeaLevel));
        }
    }
    Model sea;
    sea[Surface::Water].Sheet(sheet);
    sea[Surface::Water].Edit({}, [&](Vertex& vertex) {
        // The ends are reversed: 0 at 350 m offshore, 1 at the shore. Halfway, at 175 m, red and
        // green are raised by 1.3 and blue by 1.1.
        const float shallows = InverseLerp(350, 0, site.terrain.Offshore(OnMap(vertex.position)));
        vertex.color = Lerp(coast.water, coast.water * Color{1.6f, 1.6f, 1.2f}, shallows);
        vertex.uv = OnMap(vertex.position) / WaveSpan;
    });
    site.Place(sea, seen::Always);
}

}  // namespace

void BuildHorizon(Site& site) {
    Model land;
    land[Surface::Land].Append(site.terrain.BuildMesh());
    site.Place(land, seen::Always);
    if (site.theme.coast) AddSea(site, *site.theme.coast);

    const Vec2 centre = OnMap(site.line.Extent().Center());
    for (const Range& range : site.theme.horizon) {
        Model model;
        switch (range.relief) {
            case Relief::Hills:
            case Relief::Mountains: AddRidge(model[Surface::Slopes], range, centre); break;
            case Relief::Volcano: AddVolcano(model[Surface::Slopes], range, centre); break;
            case Relief::Mesas:
            case Relief::Skyline: AddSilhouettes(model, site.random, range, centre); break;
        }
        site.Place(model, seen::Always);
    }
}

}  // namespace kd::circuits
