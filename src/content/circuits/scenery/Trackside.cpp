#include "content/circuits/scenery/Crowd.h"
#include "content/circuits/scenery/Signs.h"

// The small furniture behind the fences.

namespace kd::circuits {
namespace {

constexpr Color Steel = Color::Hex(0x8d959e);
constexpr Color Canvas = Color::Hex(0xf3f1ea);
constexpr Color Render = Color::Hex(0xb9b6ae);
constexpr Color MarshalOrange = Color::Hex(0xf2701d);
constexpr Color LampLight = Color::Hex(0xfff3d6);
constexpr float BoardSpacing = 50;
constexpr float MastSpacing = 75;
constexpr float MinBoardDegrees = 60;
constexpr float BrakingBoardSize = 2.2f;
/// From the middle of a marshal post to the corners of its plinth.
constexpr float MarshalPostReach = 2.6f;

/// A sign on two legs, with a plain back unless it is given a print.
Model Board(const Theme& theme, Rect print, Vec2 size, float clearance, std::optional<Rect> back = {}) {
    Model board;
    MeshBuilder& signs = board[Surface::Signs];
    Panel(signs.MapTo(print), {0, clearance + size.y / 2, -0.15f}, size);
    if (back) {
        const auto turned = signs.At(Vec3(0), Euler(0, 180, 0));
        Panel(signs.MapTo(*back), {0, clearance + size.y / 2, -0.07f}, size);
    }
    MeshBuilder& frame = board[Surface::Plain].Paint(theme.palette.accent);
    Block(frame, {0, clearance - 0.08f, 0}, {size.x + 0.16f, size.y + 0.16f, 0.1f});
    for (const float side : BothSides)
        Block(frame.Paint(Steel), {side * size.x * 0.35f, -2, 0.1f}, {0.16f, clearance + 2, 0.16f});
    return board;
}

/// For the riders of one direction: the count-down to each real corner.
void AddBrakingBoards(Site& site, const CentreLine& course) {
    for (const Bend& bend : course.Bends()) {
        for (int i = 0; i < 3 && bend.Degrees() > MinBoardDegrees; ++i) {
            const float before = BoardSpacing * float(i + 1), distance = bend.start - before;
            if (before > bend.approach) break;
            // Wholly behind the hoardings, where no camera that slides along the fence can pass through it.
            const Vec3 foot =
                course.Point(distance, -bend.Side() * (site.circuit.FenceOffset() + BrakingBoardSize / 2 + 0.3f));
            site.Place(Board(site.theme, signs::BrakingBoard(i), Vec2(BrakingBoardSize), 1.5f, signs::BoardBack(i)),
                       seen::Near, PoseMatrix(foot, Euler(0, course.Heading(distance), 0)));
            site.Claim(OnMap(foot), BrakingBoardSize / 2 + 0.3f);
        }
    }
}

Model Mast() {
    constexpr float Height = 17;
    Model mast;
    Taper(mast[Surface::Plain].Paint(Steel), {0, -1, 0}, {0.45f, Height + 1, 0.45f}, Vec2(0.2f));
    mast[Surface::Lamps].Paint(LampLight).Box({0, Height, -0.4f}, {2.2f, 0.6f, 1});
    MeshBuilder& halo = mast[Surface::Halo].Paint(LampLight.WithAlpha(0.8f));
    for (const float yaw : {0, 90}) {
        const auto placed = halo.At({0, Height, -0.4f}, Euler(0, yaw, 0));
        Panel(halo, Vec3(0), Vec2(9));
    }
    return mast;
}

/// A tall banner on a pole, its cloth filled by the wind.
Model Pennant(Color color) {
    constexpr int Columns = 3, Rows = 2;
    constexpr float Belly = 0.2f;
    const std::array<Vec3, 2> top{{{0, 8, 0}, {0.2f, 7.8f, 1.3f}}}, bottom{{{0, 3.4f, 0}, {-0.1f, 4, 1.1f}}};
    Model pennant;
    MeshBuilder& mesh = pennant[Surface::Plain];
    Block(mesh.Paint(Canvas), {0, -1, 0}, {0.1f, 9, 0.1f});
    std::vector<Path> rows;
    for (int row = 0; row <= Rows; ++row) {
        const float down = float(row) / Rows;
        Path& points = rows.emplace_back();
        for (int column = 0; column <= Columns; ++column) {
            const float out = float(column) / Columns;
            const Vec3 edge = Lerp(Lerp(top[0], top[1], out), Lerp(bottom[0], bottom[1], out), down);
            points.push_back(edge + WorldRight * (Belly * std::sin(Pi * out) * (0.6f + 0.4f * std::sin(Pi * down))));
        }
    }
    const MeshBuilder::Mark cloth = mesh.Here();
    mesh.Paint(color).Sheet(rows);
    mesh.AddBackFaces(cloth);
    return pennant;
}

/// A knot of fans with a marquee.
Model Picnic(Site& site) {
    Model picnic;
    for (int row = 0; row < 3; ++row) {
        AddSpectators(picnic, site.random, {site.random.Range(-2.0f, 2.0f), float(row) * 0.4f, float(row) * 1.5f},
                      float(16 - row * 3), 0.9f);
    }
    MeshBuilder& mesh = picnic[Surface::Plain];
    mesh.Paint(Canvas).Box({0, 3.3f, 8}, {6, 0.4f, 6});
    AllRound(mesh, {0, -2, 8}, 4, [&] { Block(mesh, {2.8f, 0, 2.8f}, {0.15f, 5.2f, 0.15f}); });
    Taper(mesh.Paint(site.random.Value() < 0.5f ? site.theme.palette.accent : site.theme.palette.kerb), {0, 3.5f, 8},
          {6, 1.8f, 6}, Vec2(0));
    return picnic;
}

/// Places the model if its plot, just behind it, is free.
void Offer(Site& site, const Model& model, Visibility visibility, const Mat4& pose, float radius) {
    const Vec2 centre = OnMap(pose * Vec4(0, 0, radius, 1));
    if (!site.IsFree(centre, radius)) return;
    site.Claim(centre, radius);
    site.Place(model, visibility, pose);
}

void FurnishBend(Site& site, const Bend& bend) {
    const float outside = -bend.Side();
    // Where the bend begins, just behind the fence, or a little into it if a braking board of the other way round
    // stands there.
    const Model post = MarshalPost(site.theme, signs::Poster(site.random.Range(0, 4)));
    for (const float into : {0, 15, 30}) {
        const Mat4 pose = site.Trackside(bend.start + into, bend.Side(), 2.5f);
        const Vec2 plot = OnMap(pose * Vec4(0, 0, 0.3f, 1));
        if (site.IsClaimed(plot, MarshalPostReach)) continue;
        site.Claim(plot, MarshalPostReach);
        site.Place(post, seen::Near, pose);
        break;
    }
    if (bend.Degrees() < MinBoardDegrees) return;
    for (const float share : {0.28f, 0.72f}) {
        const Rect poster = signs::Poster(site.random.Range(0, 4));
        Offer(site, Board(site.theme, poster, {11, 5.5f}, 3), seen::Far,
              site.Trackside(Lerp(bend.start, bend.end, share), outside, 4), 5);
    }
    for (const float distance : {bend.start + 12, bend.end - 12})
        Offer(site, Picnic(site), seen::Detail, site.Trackside(distance, outside, 4), 7);
    for (int i = -2; i <= 2; ++i) {
        const Color color = i % 2 == 0 ? site.theme.palette.accent : site.theme.palette.kerb;
        Offer(site, Pennant(color), seen::Detail, site.Trackside(bend.Apex() + float(i) * 12, bend.Side(), 2.5f), 1);
    }
}

}  // namespace

// On a plinth of blocks, glazed towards the track under an orange roof, in the circuit's colours and with a sponsor on
// each end, which is what the riders see as they come. A marshal stands at the front with a flag.
Model MarshalPost(const Theme& theme, Rect poster) {
    constexpr float Plinth = 0.8f, Wall = 2.5f, Width = 2.8f, Depth = 2.2f;
    constexpr float Top = Plinth + Wall, Front = -Depth / 2;
    Model post;
    Block(post[Surface::Masonry].Paint(Render), {0, -1, 0.3f}, {Width + 0.8f, Plinth + 1, Depth + 1.6f});
    MeshBuilder& mesh = post[Surface::Plain];
    Block(mesh.Paint(Canvas), {0, Plinth, 0}, {Width, Wall, Depth});
    // The circuit's colour frames the glazing, over a sill and under the roof.
    Block(mesh.Paint(theme.palette.accent), {0, Plinth + 0.88f, Front - 0.05f}, {Width + 0.1f, 0.12f, 0.1f});
    Block(mesh, {0, Top - 0.3f, Front - 0.05f}, {Width + 0.1f, 0.3f, 0.1f});
    Panel(post[Surface::Glass].Paint(Color::Hex(0x8fa6b8)), {0, (Plinth + 1 + Top - 0.3f) / 2, Front - 0.02f},
          {Width - 0.2f, Top - 0.3f - Plinth - 1});
    for (const float side : BothSides) {
        const auto end =
            post[Surface::Signs].At({side * (Width / 2 + 0.02f), Plinth + 1.5f, 0}, Euler(0, -side * 90, 0));
        Panel(post[Surface::Signs].MapTo(poster).Paint(colors::White), Vec3(0), {Depth - 0.2f, (Depth - 0.2f) / 2});
    }
    Block(mesh.Paint(Steel), {0, Top, 0}, {Width + 0.5f, 0.12f, Depth + 0.5f});
    Taper(mesh.Paint(MarshalOrange), {0, Top + 0.12f, 0}, {Width + 0.5f, 0.55f, Depth + 0.5f}, {Width - 0.6f, 0.4f});

    // The marshal on the plinth, in orange overalls, and the extinguisher by the door.
    const Vec3 foot{0.5f, Plinth, Front - 0.45f};
    Block(mesh.Paint(Color::Hex(0x2b2e35)), foot, {0.42f, 0.8f, 0.26f});
    Block(mesh.Paint(MarshalOrange), foot + WorldUp * 0.8f, {0.5f, 0.7f, 0.3f});
    Block(mesh.Paint(Color::Hex(0xd9a273)), foot + WorldUp * 1.52f, Vec3(0.24f));
    Block(mesh.Paint(colors::White), foot + WorldUp * 1.74f, {0.28f, 0.1f, 0.28f});
    mesh.Paint(Steel).Cylinder(foot + Vec3(-0.3f, 1, 0), foot + Vec3(-0.45f, 2.2f, -0.1f), 0.02f, 4);
    TwoSidedPanel(mesh.Paint(Color::Hex(0xffd91f)), foot + Vec3(-0.8f, 1.95f, -0.1f), {0.7f, 0.5f});
    mesh.Paint(Color::Hex(0xd42a1c))
        .Cylinder({-Width / 2 + 0.3f, Plinth, Front - 0.3f}, {-Width / 2 + 0.3f, Plinth + 0.55f, Front - 0.3f}, 0.1f,
                  6);
    return post;
}

void BuildTrackside(Site& site) {
    AddBrakingBoards(site, site.line);
    AddBrakingBoards(site, site.line.Reversed());
    for (const Bend& bend : site.line.Bends()) FurnishBend(site, bend);
    if (!site.theme.floodlit) return;

    const Model mast = Mast();
    float side = 1;
    for (const Stretch stretch : Stretch{0, site.line.Length()}.Split(MastSpacing)) {
        site.Place(mast, seen::Far, site.Trackside(stretch.Middle(), side = -side, 1.5f));
    }
}

}  // namespace kd::circuits
