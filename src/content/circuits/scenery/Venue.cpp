/*
 * Builds the big structures and puts them along the centre line. Each function fills a Model,
 * whose surfaces sort the pieces by material, then places it with a pose and in most cases claims
 * its ground as discs. The pits and the stands opposite them are placed without asking whether the
 * ground is free, while the stands at corners do ask, so BuildVenue has to run them in that order.
 * Garages, spectators and roofs draw from the one random source of the site, so an added draw
 * changes what comes after it.
 */
#include "content/circuits/scenery/Crowd.h"
#include "content/circuits/scenery/Signs.h"
#include "content/circuits/scenery/TrackProps.h"

// The large works of a race track: gantry, pits, stands and bridges.

namespace kd::circuits {
namespace {

constexpr Color Render = Color::Hex(0xecebe6);
constexpr Color Concrete = Color::Hex(0xa9a9a6);
constexpr Color Charcoal = Color::Hex(0x2b2e35);
/// Buildings reach this far into the ground, which is never quite level.
constexpr float Footing = 4;

constexpr float StandLength = 36;
constexpr float StandSetback = 6;
constexpr float PitLaneWidth = 15;
constexpr float GarageWidth = 9;
constexpr int Garages = 20;

void Print(Model& model, Rect print, Vec3 centre, Vec2 size) {
    Panel(model[Surface::Signs].MapTo(print), centre, size);
}

/// Two towers outside the fences with a girder between them, `clearance` above the road.
void AddPortal(MeshBuilder& mesh, float fence, float clearance, Vec2 girder, Color accent) {
    // The girder ends at fence + 1 and the tower's inner face is at fence + 0.9, so the two
    // overlap by 0.1 and show no gap. Box is given its centre, Block the middle of its base.
    mesh.Paint(Charcoal).Box({0, clearance + girder.y / 2, 0}, {2 * fence + 2, girder.y, girder.x});
    mesh.Mirrored([&] {
        const Vec3 size{3, Footing + clearance + girder.y + 0.8f, girder.x + 0.6f};
        Block(mesh.Paint(accent), {fence + 2.4f, -Footing, 0}, size);
        Block(mesh.Paint(Render), {fence + 2.4f, size.y - Footing, 0}, {size.x + 0.5f, 0.3f, size.z + 0.5f});
    });
}

/// Puts the same face on both sides of a span across the road.
void PlaceBothWays(Site& site, const Model& face, const Mat4& pose) {
    // The face is modelled for the -z side only; the second copy is turned about the span's own
    // middle.
    for (const float yaw : {0, 180}) site.Place(face, seen::Far, pose * PoseMatrix(Vec3(0), Euler(0, yaw, 0)));
}

void AddGantry(Site& site) {
    const float fence = site.circuit.FenceOffset();
    const Vec2 girder{4.4f, 2.3f};
    const float front = -girder.x / 2 - 0.05f, middle = GantryClearance + girder.y / 2;
    Model frame, face;
    AddPortal(frame[Surface::Plain], fence, GantryClearance, girder, site.theme.palette.accent);
    Panel(face[Surface::Title], {0, middle, front}, {25, 2.1f});
    for (const float side : BothSides) {
        Print(face, signs::Chequer, {side * 13.7f, middle, front}, Vec2(2.1f));
        Print(face, signs::Poster(0), {side * 17.1f, middle, front}, {4.2f, 2.1f});
        // The housing hangs below the clearance, from 7.4 to 11.4 out, beyond the start and finish
        // banners, which end at 6.8.
        face[Surface::Plain].Paint(Charcoal).Box({side * 9.4f, GantryClearance - 0.45f, front}, {4, 0.9f, 0.4f});
        // Five lamps reach 1.5 + 0.27 to each side, within the housing's 2, and sit 0.03 in front
        // of it.
        for (int lamp = -2; lamp <= 2; ++lamp) {
            const Vec3 centre{side * 9.4f + float(lamp) * 0.75f, GantryClearance - 0.45f, front - 0.23f};
            face[Surface::Lamps].Paint(Color::Hex(0x8a1c18)).Disc(centre, -WorldForward, 0.27f, 8);
        }
    }
    const Mat4 pose = PoseMatrix(site.line.Point(0), site.line.Facing(0));
    site.Place(frame, seen::Far, pose);
    PlaceBothWays(site, face, pose);
}

void AddBridge(Site& site, float distance, int sponsor) {
    constexpr float Clearance = 6.5f;
    const float fence = site.circuit.FenceOffset();
    const Vec2 girder{3, 2.7f};
    Model frame, face;
    AddPortal(frame[Surface::Plain], fence, Clearance, girder, Render);
    for (const float side : BothSides) {
        // Two prints, each as wide as the fence offset, fill the span from fence to fence. The
        // posters below need more depth, because the towers stand 0.3 further forward than the
        // girder.
        Print(face, signs::Sponsor(sponsor), {side * fence / 2, Clearance + girder.y / 2, -girder.x / 2 - 0.05f},
              {fence, girder.y - 0.3f});
        Print(face, signs::Poster(sponsor), {side * (fence + 2.4f), Clearance + 1.4f, -girder.x / 2 - 0.35f},
              {2.8f, 1.4f});
    }
    // Takes only the heading, so the bridge stays upright where the road slopes.
    const Mat4 pose = PoseMatrix(site.line.Point(distance), Euler(0, site.line.Heading(distance), 0));
    site.Place(frame, seen::Far, pose);
    PlaceBothWays(site, face, pose);
    for (const float side : BothSides) site.Claim(pose, {side * (fence + 3), 0, 0}, 5);
}

void AddControlTower(Model& pits, Vec3 foot, Color accent) {
    // Outlines of radius and height, turned about the foot. Each starts at the point where the one
    // below it ends, (8, 17) and then (9, 21), and a change to one must be made to both or the
    // shell opens.
    Turned(pits[Surface::Plain].Paint(Render), foot, {{4.5f, -Footing}, {4.5f, 15}, {8, 17}}, 10);
    Turned(pits[Surface::Plain].Paint(Color::Hex(0x3d6388)), foot, {{8, 17}, {9, 21}}, 10);
    Turned(pits[Surface::Plain].Paint(accent), foot, {{9, 21}, {10.5f, 21}, {10.5f, 22.2f}, {0.2f, 23.5f}, {0, 32}},
           10);
}

void AddPits(Site& site) {
    const Palette& palette = site.theme.palette;
    constexpr float Length = Garages * GarageWidth, Front = PitLaneWidth, Depth = 14, Storey = 4.5f;
    Model pits;
    Mat(pits[Surface::Asphalt].Paint(palette.asphalt.Scaled(1.25f)), {0, 0, 24.3f}, {Length + 50, 48}, {24, 4});
    MeshBuilder& shell = pits[Surface::Plain];
    Block(shell.Paint(Render), {0, -1, Front + Depth / 2}, {Length, 2 * Storey + 1, Depth});
    shell.Paint(palette.accent).Box({0, Storey + 0.3f, Front - 1}, {Length, 0.6f, 2});
    shell.Paint(Render).Box({0, 2 * Storey + 0.2f, Front + Depth / 2 - 1.5f}, {Length + 3, 0.4f, Depth + 4});
    for (int i = 0; i < Garages; ++i) {
        const float x = (float(i) + 0.5f) * GarageWidth - Length / 2;
        Print(pits, site.random.Value() < 0.6f ? signs::OpenGarage : signs::ShutGarage, {x, Storey / 2, Front - 0.1f},
              {GarageWidth, Storey});
        // The upper storey is divided into bays of two garages, centred on the wall between them.
        // This needs an even number of garages, or the last bay would stick out past the end of
        // the building.
        if (i % 2 != 0) continue;
        const float bay = x + GarageWidth / 2;
        Print(pits, signs::Glazing, {bay, 1.55f * Storey, Front - 0.1f}, {2 * GarageWidth - 0.8f, 3});
        Print(pits, signs::Sponsor(i / 2), {bay, 2 * Storey + 1.4f, Front - 3}, {2 * GarageWidth - 2, 2});
        AddSpectators(pits, site.random, {bay, Storey + 0.4f, Front - 1.2f}, 10, 0.85f);
        Block(shell.Paint(i % 4 == 0 ? palette.accent : Concrete), {x, 0, Front + Depth + 11}, {2.6f, 4, 13});
    }
    for (const float side : BothSides) {
        // While this lives, everything added to the signs is moved to the end wall and turned
        // outwards, which is why the poster is printed at the origin.
        const auto endWall = pits[Surface::Signs].At({side * (Length / 2 + 0.1f), Storey + 0.5f, Front + Depth / 2},
                                                     Euler(0, -side * 90, 0));
        Print(pits, signs::Poster(0), Vec3(0), {Depth - 2, Depth / 2 - 1});
    }
    AddControlTower(pits, {Length / 2 + 12, 0, Front + 6}, palette.accent);

    const Mat4 pose = site.Trackside(0, site.circuit.PitSide(), 0);
    site.Place(pits, seen::Far, pose);
    // Seven discs from -90 to 90. Midway between two centres they still reach 28 to either side of
    // z = 22, so the whole depth of the paddock, to about 48, is covered without gaps.
    for (float x = -Length / 2; x <= Length / 2; x += 30) site.Claim(pose, {x, 0, 22}, 32);
}

void AddStandRoof(Model& stand, Vec3 back, int sponsor, Color accent) {
    const float half = StandLength / 2;
    const Vec3 eaves{0, back.y + 6, -1};
    MeshBuilder& mesh = stand[Surface::Plain];
    // The roof climbs towards the track: with 11 rows the back is at 11.55, the canopy starts at
    // 15.55 there and ends at 17.85 over the front.
    mesh.Paint(Render).Beam(back + WorldUp * 4.0f, eaves + WorldUp * 0.3f, {StandLength, 0.3f});
    mesh.Paint(accent.Scaled(0.7f)).Box(back + WorldUp * 1.8f, {StandLength, 3.6f, 0.3f});
    // Light from the track would never reach the canopy's underside, so its stripes are left unshaded.
    for (int strip = 0; strip < 6; ++strip) {
        const Vec3 aside = WorldRight * (float(strip) - 2.5f) * StandLength / 6.0f;
        stand[Surface::Lamps].Paint((strip % 2 == 0 ? Render : Lerp(Render, accent, 0.45f)).Scaled(0.72f));
        stand[Surface::Lamps].Beam(back + WorldUp * 3.7f + aside, eaves + aside, {StandLength / 6, 0.3f});
    }
    for (const float x : {-half + 0.3f, 0.0f, half - 0.3f}) {
        mesh.Paint(Concrete).Beam({x, back.y - 2, back.z - 2.5f}, {x, eaves.y - 0.9f, eaves.z + 5}, Vec2(0.3f));
    }
    for (const float side : BothSides)
        Print(stand, signs::Sponsor(sponsor), eaves + Vec3(side * half / 2, 0.6f, -0.2f), {half, 2});
}

void AddStand(Site& site, const Mat4& pose, int rows, bool roofed) {
    constexpr float FrontHeight = 2.2f, Rise = 0.85f, Tread = 1.3f;
    const Color accent = site.theme.palette.accent;
    const Vec3 back{0, FrontHeight + float(rows) * Rise, float(rows) * Tread};
    Model stand;
    MeshBuilder& mesh = stand[Surface::Plain];
    {
        // Turns the outline so that its first coordinate runs back from the track and the
        // extrusion runs along the stand. The braces end the turn before the deck is laid.
        const auto sideways = mesh.At(Vec3(0), Euler(0, -90, 0));
        mesh.Paint(Concrete).Extrude({{0, -Footing}, {0, FrontHeight}, {back.z, back.y}, {back.z, -Footing}},
                                     -StandLength / 2, StandLength / 2);
    }
    mesh.Paint(accent.Scaled(0.55f)).Beam({0, FrontHeight + 0.05f, 0.1f}, back, {StandLength - 0.1f, 0.2f});
    for (int row = 0; row < rows; ++row) {
        // Under a roof the crowd darkens towards the back: of 11 rows the first has 0.92 and the
        // last about 0.65.
        const float shade = roofed ? Lerp(0.92f, 0.62f, float(row) / float(rows)) : 0.92f;
        AddSpectators(stand, site.random, {0, FrontHeight + float(row) * Rise - 0.3f, (float(row) + 0.2f) * Tread},
                      StandLength - 1.2f, shade);
    }
    if (roofed) AddStandRoof(stand, back, site.random.Range(0, signs::SponsorCount), accent);
    site.Place(stand, seen::Far, pose);
    for (const float x : {-10, 10}) site.Claim(pose, {x, 0, back.z / 2}, 14);
}

void AddStands(Site& site) {
    // Five stands, spaced by their own length so that they form one front opposite the pits; the
    // middle three are taller and roofed.
    for (int i = -2; i <= 2; ++i) {
        AddStand(site, site.Trackside(float(i) * StandLength, -site.circuit.PitSide(), StandSetback),
                 std::abs(i) == 2 ? 7 : 11, std::abs(i) < 2);
    }
    // The slow corners are where the overtaking is.
    for (const Bend& bend : site.line.Bends()) {
        if (bend.Degrees() < 135) continue;
        for (const float along : {-14, 14}) {
            const Mat4 pose = site.Trackside(bend.Apex() + along, -bend.Side(), StandSetback + 2);
            // Tests a spot 10 behind the stand's front. If something has claimed it, the stand is
            // dropped and no other place is sought.
            if (site.IsFree(OnMap(pose * Vec4(0, 0, 10, 1)), 8)) AddStand(site, pose, 7, bend.Degrees() > 165);
        }
    }
}

}  // namespace

void BuildVenue(Site& site) {
    AddGantry(site);
    AddPits(site);
    AddStands(site);
    // Copied because the sorting must not disturb the order of the course. The first bend is left
    // out along with its approach, so the line must have at least one bend.
    std::vector<Bend> straights(site.line.Bends().begin() + 1, site.line.Bends().end());
    std::ranges::sort(straights, std::greater{}, &Bend::approach);
    for (int i = 0; i < std::min(int(straights.size()), 2); ++i) {
        // The middle of the straight: a bend that starts at 900 after an approach of 400 gets its
        // bridge at 700. Counting sponsors from 1 leaves poster 0 to the gantry and pits.
        AddBridge(site, straights[i].start - straights[i].approach / 2, i + 1);
    }
}

}  // namespace kd::circuits
