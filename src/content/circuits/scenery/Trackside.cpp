#include "content/circuits/scenery/Crowd.h"
#include "content/circuits/scenery/Signs.h"

// The small furniture behind the fences.

namespace kd::circuits {
namespace {

constexpr Color Steel = Color::Hex(0x8d959e);
constexpr Color Canvas = Color::Hex(0xf3f1ea);
constexpr Color MarshalOrange = Color::Hex(0xf2701d);
constexpr Color LampLight = Color::Hex(0xfff3d6);
constexpr float BoardSpacing = 50;
constexpr float MastSpacing = 75;
constexpr float MinBoardDegrees = 60;
constexpr float BrakingBoardSize = 2.2f;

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
        }
    }
}

Model MarshalPost() {
    Model post;
    MeshBuilder& mesh = post[Surface::Plain];
    Block(mesh.Paint(Canvas), {0, -1, 0}, {2.8f, 3.3f, 2.2f});
    Block(mesh.Paint(Steel), {0, 2.3f, 1}, {2.8f, 1.6f, 0.2f});
    Taper(mesh.Paint(MarshalOrange), {0, 3.9f, 0}, {3.4f, 0.7f, 2.8f}, {1, 0});
    Block(mesh, {0.4f, 2.3f, -0.5f}, {0.55f, 0.7f, 0.3f});
    Block(mesh.Paint(Color::Hex(0xd9a273)), {0.4f, 3.02f, -0.5f}, Vec3(0.26f));
    TwoSidedPanel(mesh.Paint(Color::Hex(0xffd91f)), {-0.7f, 2.9f, -1.2f}, {0.9f, 0.7f});
    return post;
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
    Offer(site, MarshalPost(), seen::Near, site.Trackside(bend.start, bend.Side(), 2.5f), 2);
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
