/*
 * Plants avenues, groves and crop fields around the circuit. BuildPlants lays the avenues of all
 * kinds first and then scatters the rest; both ways test a place with the site before AddPlant
 * builds and places a single plant. BuildFields gathers the rows of all fields in one model, and
 * claims each field's ground once its rows are laid. The plants draw on the site's shared random
 * numbers, so changing the number or order of draws changes what comes after.
 */
#include "content/art/Noise.h"
#include "content/circuits/scenery/Foliage.h"
#include "content/circuits/scenery/Site.h"

namespace kd::circuits {
namespace {

constexpr float AvenueLength = 130;
constexpr float AvenueSetback = 9;
/// Scattered plants stand within this distance of the fences, most of them much nearer.
constexpr float ScatterReach = 380;
constexpr float GroveSpan = 110;
/// No grove stands this near the shore.
constexpr float SeaView = 110;
constexpr int TriesPerPlant = 8;
constexpr float MostGrowth = 1.2f;

constexpr float RowSpacing = 4;
constexpr float RowPieceLength = 14;

/// Two crossed pictures of the plant.
void AddPlant(Site& site, int planting, Vec2 place, Visibility visibility) {
    Random& random = site.random;
    const Vec2 size = PlantSize(site.theme.plants[planting].kind) * random.Range(0.75f, MostGrowth);
    // The foliage texture has a column for each planting and a row for each variant. With four
    // plantings, number 2 takes its picture from 0.5 to 0.75 across.
    const Vec2 cell{1 / float(site.theme.plants.size()), 1.0f / PlantVariants};
    Model plant;
    MeshBuilder& mesh = plant[Surface::Foliage];
    mesh.MapTo({cell.x * float(planting), cell.y * float(random.Range(0, PlantVariants)), cell.x, cell.y});
    mesh.Paint(Color{random.Range(0.88f, 1.0f), 1, random.Range(0.85f, 1.0f)}.Scaled(random.Range(0.78f, 1.0f)));
    const float yaw = random.Range(0.0f, 360.0f);
    for (const float turn : {0, 90}) {
        const auto placed = mesh.At(Vec3(0), Euler(0, yaw + turn, 0));
        // Centred a little below half the height, so that the foot sinks into the ground: a plant
        // 10 high reaches from -0.3 to 9.7.
        Panel(mesh, WorldUp * size.y * 0.47f, size);
    }
    // A crown catches the light from whichever side it is seen.
    mesh.Edit({}, [&](Vertex& vertex) { vertex.normal = Normalized(WorldUp + site.sunward * 0.6f); });
    site.Place(plant, visibility, PoseMatrix(site.terrain.Point(place)));
}

// Smaller than the crown, so that neighbours may grow into each other. For a kind 10 wide the plot
// radius is 4, while CrownReach gives 6.
float PlotRadius(const Planting& planting) {
    return PlantSize(planting.kind).x * 0.4f;
}

/// How far the largest of its crowns spreads, which may be over the fence of a bend that it stands inside.
float CrownReach(const Planting& planting) {
    return PlantSize(planting.kind).x * MostGrowth / 2;
}

void PlantAvenue(Site& site, int index, float from, float side) {
    const float radius = PlotRadius(site.theme.plants[index]);
    // Plants stand at the start of each gap, so none stands at the far end of the avenue. A plot
    // radius of 4 gives a spacing of about 13.
    for (const Stretch gap : Stretch{from, from + AvenueLength}.Split(5 + 2 * radius)) {
        const Vec2 place = OnMap(site.line.Point(gap.from, side * (site.circuit.FenceOffset() + AvenueSetback)));
        if (site.IsFree(place, radius, CrownReach(site.theme.plants[index]))) AddPlant(site, index, place, seen::Far);
    }
}

void Scatter(Site& site, int index) {
    const Planting& planting = site.theme.plants[index];
    Random& random = site.random;
    // The limit on tries ends the loop where little ground is free, so fewer than count may be
    // planted.
    for (int tries = 0, planted = 0; planted < planting.count && tries < planting.count * TriesPerPlant; ++tries) {
        // The power crowds plants towards the fence: a draw of 0.5 gives about 0.29 * 380, or 109
        // beyond it.
        const float away = site.circuit.FenceOffset() + ScatterReach * std::pow(random.Value(), 1.8f);
        const float distance = random.Range(0.0f, site.line.Length());
        const Vec2 place = OnMap(site.line.Point(distance, random.Pick(BothSides) * away));
        // The index gives each kind its own groves. Drawing the threshold afresh each time frays
        // their edges: noise above 0.7 passes, below 0.35 fails, and 0.5 passes in about 43 of 100
        // tries.
        const bool inGrove = noise::Smooth(place / GroveSpan, index) > random.Range(0.35f, 0.7f);
        if (!inGrove || site.terrain.Offshore(place) > -SeaView ||
            !site.IsFree(place, PlotRadius(planting), CrownReach(planting)))
            continue;
        // A third of the plants show on the lowest quality, and another third on each one above.
        AddPlant(site, index, place, {seen::Far.distance, planted++ % 3});
    }
}

struct CropLooks {
    Color top;
    Color foot;
    float height;
    // Measured against RowSpacing: at 4 the rows touch and cover the ground, while vines at 1.6
    // leave 2.4 bare between them.
    float width;
};

CropLooks LooksOf(Crop crop) {
    switch (crop) {
        case Crop::Lavender: return {Color::Hex(0xb898f8), Color::Hex(0x483c78), 1.4f, 3};
        case Crop::Vines: return {Color::Hex(0x8cb83c), Color::Hex(0x25421a), 1.9f, 1.6f};
        case Crop::Sunflowers: return {Color::Hex(0xffdc28), Color::Hex(0x5c7420), 1.6f, 3.6f};
        case Crop::Poppies: return {Color::Hex(0xff3828), Color::Hex(0x5c9030), 1.3f, 4};
        case Crop::Wheat: return {Color::Hex(0xfade88), Color::Hex(0xc8a04c), 0.9f, 4};
    }
    return {};
}

/// A length of a row: a ridge that follows the ground.
void AddRow(MeshBuilder& mesh, const Site& site, const CropLooks& looks, Vec2 from, Vec2 to, Vec2 across) {
    const auto vertex = [&](Vec2 place, float side) {
        const Vec3 point = site.terrain.Point(place + across * side * looks.width / 2.0f) +
                           WorldUp * (side == 0 ? looks.height : 0.2f);
        // Tone and texture depend on the place alone, so two pieces of a row match where they
        // meet.
        const Color color = (side == 0 ? looks.top : looks.foot).Scaled(0.85f + 0.25f * noise::Smooth(place / 9.0f));
        return Vertex{point, Normalized(WorldUp + site.sunward * 0.5f), OnMap(point) / 18.0f, color};
    };
    mesh.Append({{vertex(from, -1), vertex(from, 0), vertex(from, 1), vertex(to, -1), vertex(to, 0), vertex(to, 1)},
                 {3, 4, 1, 3, 1, 0, 4, 5, 2, 4, 2, 1}});
}

}  // namespace

void BuildPlants(Site& site) {
    const int kinds = int(site.theme.plants.size());
    for (int index = 0; index < kinds; ++index) {
        const int avenues = site.theme.plants[index].avenues;
        for (int i = 0; i < avenues; ++i) {
            // Spreads avenues evenly round the lap and shifts each kind against the others. With
            // two kinds, the second kind's three avenues start at 0.25, 0.58 and 0.92 of the lap.
            const float share = (float(i) + (float(index) + 0.5f) / float(kinds)) / float(avenues);
            PlantAvenue(site, index, share * site.line.Length(), BothSides[(i + index) % 2]);
        }
    }
    for (int index = 0; index < kinds; ++index) Scatter(site, index);
}

void BuildFields(Site& site) {
    Model crops;
    for (const Field& field : site.theme.fields) {
        const Vec2 along = Towards(field.bearing), across = Towards(field.bearing + 90), half = field.size / 2.0f;
        const auto at = [&](float x, float z) { return field.at + across * x + along * z; };
        for (const Stretch row : Stretch{-half.x, half.x}.Split(RowSpacing)) {
            for (const Stretch piece : Stretch{-half.y, half.y}.Split(RowPieceLength)) {
                if (!site.IsFree(at(row.Middle(), piece.Middle()), RowPieceLength / 2)) continue;
                AddRow(crops[Surface::Gravel], site, LooksOf(field.crop), at(row.Middle(), piece.from),
                       at(row.Middle(), piece.to), across);
            }
        }
        // The claims come after the rows, which ask for the same ground themselves. A radius of 18
        // covers the sides of a plot, 15 from its middle, but not quite its corners at 21.
        constexpr float PlotSize = 30;
        for (const Stretch x : Stretch{-half.x, half.x}.Split(PlotSize)) {
            for (const Stretch z : Stretch{-half.y, half.y}.Split(PlotSize))
                site.Claim(at(x.Middle(), z.Middle()), PlotSize * 0.6f);
        }
    }
    site.Place(crops, seen::Middle);
}

}  // namespace kd::circuits
