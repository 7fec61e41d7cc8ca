/*
 * Shapes the painted shell, the seat, the screen, the lamps and the mudguards from small nets of
 * control points. Most nets describe the right half only; Panel() smooths them, turns them into
 * sheets, adds the left half and applies the livery. The nose and tail points pass through
 * shape_.Nose() and shape_.Tail(), which fit them to the design. Neighbouring panels reuse each
 * other's border lines, so they stay joined when a shape changes. Panels with Coat::None take the
 * colour painted last, so Paint() has to come before them.
 */
#include "content/models/BikeLivery.h"
#include "content/models/BikeModel.h"
#include "content/models/BikeSculptor.h"

namespace kd {
namespace {

using Net = std::vector<Path>;

// Swaps the lines and the points across them: 3 lines of 5 points become 5 lines of 3. The net
// must not be empty, and all its lines need as many points as the first, which sets the size of
// the result.
Net Transposed(const Net& net) {
    Net turned(net[0].size());
    for (const Path& line : net) {
        for (std::size_t i = 0; i < line.size(); ++i) turned[i].push_back(line[i]);
    }
    return turned;
}

template <class Move>
Net Moved(Net net, Move move) {
    for (Path& line : net) {
        for (Vec3& point : line) point = move(point);
    }
    return net;
}

Vec3 Mirror(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// The line's shadow on the middle plane, moved down by `drop`.
Path Keel(const Path& line, float drop) {
    return Moved({line}, [drop](Vec3 point) { return Vec3(0, point.y - drop, point.z); })[0];
}

/// The outline of the opening at one end of a net and its mirror image, clockwise from behind.
Path EndOutline(const Net& net, bool front) {
    Path outline;
    for (const Path& line : net) outline.push_back(front ? line.back() : line.front());
    // Goes back over the lines' own ends, adding mirrored copies on the left. Points on the middle
    // plane are skipped so that they do not occur twice: x of 0, 0.04 and 0.07 gives five points,
    // not six.
    for (int i = int(outline.size()) - 1; i >= 0; --i) {
        if (outline[i].x > 0) outline.push_back(Mirror(outline[i]));
    }
    return outline;
}

// Only the point on the middle plane is fitted to the nose; the 0.085 to the side is added
// afterwards and is the same for every shape. AddNose() places the housing by it and AddLamps()
// the lens, which keeps the two together.
Vec3 RoundLamp(const BikeShape& shape) {
    return Vec3(0.085f, 0, 0) + shape.Nose({0, 0.925f, 1.185f});
}

}  // namespace

// Smooths along the lines in the first pass and across them in the second; the second
// transposition turns the net back the way it came. At Far each line is first cut to its ends and
// its middle point, index 3 of the 6 in a tank line. Lines must have equal numbers of points, or
// the transposition fails.
BikeSculptor::Net BikeSculptor::Smoothed(Net net) const {
    if (detail_ == Detail::Far) {
        for (Path& line : net) line = {line.front(), line[line.size() / 2], line.back()};
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (Path& line : net) line = SmoothPath(line, steps_);
        net = Transposed(net);
    }
    return net;
}

// With a coat, the new vertices turn white and get their livery coordinates from their positions,
// so the last Paint() does not matter. Edits start at a mark, which leaves everything added to
// mesh_ earlier as it was.
void BikeSculptor::Panel(const Net& net, Coat coat, bool lined) {
    const auto cover = [&](const Net& lines) {
        const MeshBuilder::Mark start = mesh_.Here();
        mesh_.Sheet(Smoothed(lines));
        if (coat != Coat::None) {
            mesh_.Edit(start, [coat](Vertex& vertex) {
                vertex.color = colors::White;
                vertex.uv = (coat == Coat::FromAbove ? livery::FromAbove : livery::FromTheSide)(vertex.position);
            });
        }
        if (!lined || !Shows(Detail::Near)) return;
        // Marked after the sheet, so that only the back faces are darkened and the outside keeps
        // its coat.
        const MeshBuilder::Mark lining = mesh_.Here();
        mesh_.AddBackFaces(start);
        mesh_.Edit(lining, [](Vertex& vertex) { vertex.color = Color::Hex(0x1b1c20, 0); });
    };
    // The first point of the first line decides for the whole panel: if it is off the middle
    // plane, the two halves become separate sheets. A panel that crosses the middle must therefore
    // begin with a line at x = 0.
    if (net[0][0].x != 0) return mesh_.Mirrored([&] { cover(net); });

    // One sheet from side to side, so that it has no ridge along the middle.
    Net whole = Moved(Net(net.rbegin(), net.rend() - 1), Mirror);
    whole.insert(whole.end(), net.begin(), net.end());
    cover(whole);
}

BikeSculptor::Net BikeSculptor::NoseLines() const {
    const Net lines{
        {{0, 1.105f, 0.90f}, {0, 1.055f, 1.00f}, {0, 0.99f, 1.11f}, {0, 0.925f, 1.19f}},
        {{0.105f, 1.11f, 0.83f}, {0.10f, 1.05f, 0.965f}, {0.08f, 0.982f, 1.09f}, {0.04f, 0.922f, 1.183f}},
        {{0.185f, 1.125f, 0.62f}, {0.195f, 1.055f, 0.85f}, {0.155f, 0.975f, 1.03f}, {0.07f, 0.917f, 1.17f}},
        {{0.255f, 1.05f, 0.66f}, {0.262f, 0.995f, 0.83f}, {0.208f, 0.945f, 1.0f}, {0.09f, 0.907f, 1.157f}},
        {{0.27f, 0.91f, 0.62f}, {0.258f, 0.885f, 0.80f}, {0.195f, 0.86f, 0.965f}, {0.075f, 0.855f, 1.115f}},
    };
    return Moved(lines, [this](Vec3 point) { return shape_.Nose(point); });
}

// Each line ends at the rear end of a nose line, so the screen meets the nose in any shape. The
// extra height fades towards that joint and the side: a screenHeight of 0.05 lifts the rear point
// in the middle by 0.05, the one beside it by 0.04, and the last line not at all. That line is
// almost a single point, but needs three to match the others.
BikeSculptor::Net BikeSculptor::ScreenLines() const {
    const Net nose = NoseLines();
    const Vec3 lift(0, shape_.screenHeight, 0);
    return {
        {Vec3(0, 1.265f, 0.60f) + lift, Vec3(0, 1.21f, 0.74f) + lift * 0.8f, nose[0][0]},
        {Vec3(0.115f, 1.225f, 0.59f) + lift * 0.8f, Vec3(0.115f, 1.18f, 0.71f) + lift * 0.6f, nose[1][0]},
        {nose[2][0] + Vec3(0, 0.004f, -0.03f), nose[2][0] + Vec3(0, 0.002f, -0.015f), nose[2][0]},
    };
}

BikeSculptor::Net BikeSculptor::TailLines() const {
    const Net lines{
        {{0, 1.115f, -1.06f}, {0, 1.07f, -0.84f}, {0, 0.985f, -0.58f}, {0, 0.90f, -0.36f}, {0, 0.88f, -0.10f}},
        {{0.045f, 1.11f, -1.055f},
         {0.11f, 1.06f, -0.84f},
         {0.15f, 0.975f, -0.58f},
         {0.14f, 0.89f, -0.36f},
         {0.11f, 0.87f, -0.10f}},
        {{0.068f, 1.085f, -1.04f},
         {0.14f, 1.03f, -0.83f},
         {0.18f, 0.94f, -0.58f},
         {0.155f, 0.85f, -0.36f},
         {0.125f, 0.81f, -0.10f}},
        {{0.045f, 1.035f, -1.01f},
         {0.10f, 0.945f, -0.81f},
         {0.13f, 0.835f, -0.57f},
         {0.125f, 0.77f, -0.35f},
         {0.115f, 0.73f, -0.10f}},
    };
    return Moved(lines, [this](Vec3 point) { return shape_.Tail(point); });
}

Vec3 BikeSculptor::TailLamp(const BikeShape& shape) {
    return shape.Tail({0, 1.07f, -1.06f});
}

void BikeSculptor::AddTail() {
    const Net lines = TailLines();
    // The top and the side share lines[2], where the livery changes its direction of projection.
    // As separate sheets they can have different coordinates along that edge.
    Panel({lines[0], lines[1], lines[2]}, Coat::FromAbove);
    Panel({lines[2], lines[3]}, Coat::FromTheSide);
    mesh_.Paint(finish::Plastic);
    Panel({lines[3], Keel(lines[3], 0.015f)}, Coat::None);
    mesh_.Polygon(EndOutline(lines, false));
    if (!Shows(Detail::Near)) return;

    // The full rise goes to the third and fourth points, less to the second and none to the ends
    // or the outer line, so that the hump grows out of the tail. Its front end, at 0.96, dips
    // below the tail's surface there and leaves no gap.
    const float rise = shape_.humpHeight;
    const Net hump{
        {{0, 1.113f, -1.05f},
         {0, 1.13f + rise * 0.7f, -0.88f},
         {0, 1.125f + rise, -0.71f},
         {0, 1.085f + rise, -0.615f},
         {0, 0.96f, -0.565f}},
        {{0.028f, 1.11f, -1.05f},
         {0.06f, 1.115f + rise * 0.6f, -0.88f},
         {0.085f, 1.10f + rise, -0.71f},
         {0.09f, 1.06f + rise, -0.615f},
         {0.075f, 0.955f, -0.56f}},
        {{0.045f, 1.10f, -1.05f},
         {0.098f, 1.06f, -0.87f},
         {0.132f, 1.005f, -0.70f},
         {0.145f, 0.975f, -0.61f},
         {0.135f, 0.945f, -0.55f}},
    };
    Panel(Moved(hump, [this](Vec3 point) { return shape_.Tail(point); }), Coat::FromAbove);
    if (!shape_.tailFins) return;

    mesh_.Paint(finish::Carbon).Mirrored([&] {
        for (const float z : {-0.98f, -0.88f}) {
            // The fins follow the tail as it widens forward: x is 0.065 at z = -0.98 and 0.10 at z
            // = -0.88, before the shape is applied.
            const auto placed = mesh_.At(shape_.Tail({0.065f + (z + 0.98f) * 0.35f, 1.08f, z}), Euler(0, 0, -22));
            Plate({{0.06f, -0.02f}, {-0.03f, 0.105f}, {-0.075f, 0.115f}, {-0.035f, -0.01f}}, -0.004f, 0.004f);
        }
    });
}

// Reaches under its neighbours' ends: its front, at z = -0.12, lies ahead of the tank's rear edge
// at -0.17.
void BikeSculptor::AddSeat() {
    mesh_.Paint(Color::Hex(0x222328, 0.2f));
    Panel({{{0, 1.02f, -0.585f}, {0, 0.955f, -0.49f}, {0, 0.93f, -0.30f}, {0, 0.955f, -0.12f}},
           {{0.10f, 1.005f, -0.585f}, {0.125f, 0.945f, -0.48f}, {0.11f, 0.92f, -0.30f}, {0.07f, 0.945f, -0.12f}},
           {{0.155f, 0.965f, -0.58f}, {0.162f, 0.908f, -0.47f}, {0.146f, 0.862f, -0.30f}, {0.12f, 0.86f, -0.10f}}},
          Coat::None);
}

void BikeSculptor::AddTank() {
    const Net basic{
        {{0, 0.92f, -0.17f},
         {0, 1.055f, -0.07f},
         {0, 1.12f, 0.09f},
         {0, 1.12f, 0.28f},
         {0, 1.065f, 0.43f},
         {0, 0.96f, 0.49f}},
        {{0.05f, 0.915f, -0.17f},
         {0.075f, 1.04f, -0.065f},
         {0.11f, 1.10f, 0.09f},
         {0.12f, 1.10f, 0.28f},
         {0.10f, 1.05f, 0.42f},
         {0.06f, 0.955f, 0.485f}},
        {{0.09f, 0.89f, -0.16f},
         {0.125f, 0.98f, -0.055f},
         {0.185f, 1.035f, 0.10f},
         {0.205f, 1.035f, 0.27f},
         {0.165f, 0.995f, 0.41f},
         {0.09f, 0.94f, 0.48f}},
        {{0.11f, 0.85f, -0.16f},
         {0.128f, 0.89f, -0.05f},
         {0.155f, 0.93f, 0.10f},
         {0.195f, 0.94f, 0.27f},
         {0.175f, 0.92f, 0.41f},
         {0.10f, 0.90f, 0.48f}},
        {{0.115f, 0.78f, -0.16f},
         {0.13f, 0.77f, -0.05f},
         {0.145f, 0.79f, 0.10f},
         {0.165f, 0.83f, 0.27f},
         {0.16f, 0.85f, 0.41f},
         {0.10f, 0.86f, 0.48f}},
    };
    // Raises the top and leaves the flanks' shape to the basic net: a point at 1.025, half way
    // from 0.95 to 1.1, rises by half of tankHeight.
    const Net lines = Moved(basic, [this](Vec3 point) {
        return point + WorldUp * (shape_.tankHeight * InverseLerp(0.95f, 1.1f, point.y));
    });
    Panel({lines[0], lines[1], lines[2]}, Coat::FromAbove);
    Panel({lines[2], lines[3], lines[4]}, Coat::FromTheSide);
}

void BikeSculptor::AddNose() {
    const Net lines = NoseLines();
    Panel({lines[0], lines[1], lines[2], lines[3]}, Coat::FromAbove, true);
    Panel({lines[3], lines[4]}, Coat::FromTheSide, true);
    // The mouth of the air intake, and the floor under the lamps.
    const Path mouth = EndOutline(lines, true);
    // EndOutline() runs clockwise from behind, but the mouth is seen from the front, so the order
    // is reversed.
    mesh_.Paint(finish::Shade).Polygon(Path(mouth.rbegin(), mouth.rend()));
    const Path chin(lines[4].begin() + 1, lines[4].end());
    if (!Shows(Detail::Near)) return;
    Panel({chin, Keel(chin, 0.01f)}, Coat::None, true);
    if (shape_.lamps != LampStyle::Round) return;

    mesh_.Mirrored([&] {
        const Vec3 lens = RoundLamp(shape_);
        mesh_.Paint(livery_.primary)
            .Cone(lens - WorldForward * 0.2f, lens - WorldForward * 0.012f, 0.078f, 0.064f, sides_ * 2);
        mesh_.Paint(finish::Steel).Cone(lens - WorldForward * 0.014f, lens, 0.066f, 0.058f, sides_ * 2);
    });
}

void BikeSculptor::AddFairing() {
    const Net nose = NoseLines();
    // The last three points are the nose's own lower edge, which keeps the fairing attached to it
    // for every design.
    const Path top{{0.19f, 0.87f, 0.18f}, {0.235f, 0.90f, 0.40f}, nose[4][0], nose[4][1], nose[4][2]};
    const Path keel{{0.06f, 0.19f, -0.30f},
                    {0.10f, 0.17f, -0.05f},
                    {0.11f, 0.165f, 0.24f},
                    {0.09f, 0.17f, 0.43f},
                    {0.06f, 0.185f, 0.53f}};
    const Path bilge{{0.14f, 0.24f, -0.35f},
                     {0.18f, 0.245f, -0.05f},
                     {0.195f, 0.25f, 0.24f},
                     {0.175f, 0.25f, 0.43f},
                     {0.13f, 0.25f, 0.515f}};
    if (shape_.fairing == FairingStyle::Half) {
        const Path crease{{0.23f, 0.83f, 0.16f},
                          {0.275f, 0.82f, 0.38f},
                          {0.295f, 0.82f, 0.57f},
                          {0.28f, 0.83f, 0.73f},
                          {0.225f, 0.84f, 0.86f}};
        Panel({top, crease}, Coat::FromTheSide, true);
        Panel({crease,
               {{0.225f, 0.79f, 0.2f},
                {0.255f, 0.69f, 0.37f},
                {0.265f, 0.60f, 0.52f},
                {0.255f, 0.68f, 0.62f},
                {0.225f, 0.76f, 0.73f}}},
              Coat::FromTheSide, true);
        const Path lip{{0.185f, 0.27f, -0.06f},
                       {0.2f, 0.30f, 0.08f},
                       {0.21f, 0.33f, 0.25f},
                       {0.2f, 0.37f, 0.40f},
                       {0.17f, 0.39f, 0.47f}};
        // Pulls in the part behind z = 0 for the short belly pan: -0.35 becomes -0.06, which is
        // where the lip begins, and -0.05 becomes 0.06. Points further forward stay put.
        const auto shortened = [](Vec3 point) {
            return Vec3(point.x, point.y, point.z < 0 ? 0.08f + point.z * 0.4f : point.z);
        };
        Panel({lip, Moved({bilge}, shortened)[0], Moved({keel}, shortened)[0]}, Coat::FromTheSide, true);
        return;
    }

    const Path crease{{0.225f, 0.80f, 0.09f},
                      {0.28f, 0.81f, 0.33f},
                      {0.305f, 0.815f, 0.56f},
                      {0.29f, 0.82f, 0.73f},
                      {0.232f, 0.825f, 0.88f}};
    const Path waist{{0.22f, 0.62f, 0.19f},
                     {0.258f, 0.61f, 0.33f},
                     {0.278f, 0.62f, 0.47f},
                     {0.262f, 0.65f, 0.58f},
                     {0.225f, 0.69f, 0.68f}};
    const Path seam{{0.205f, 0.41f, -0.02f},
                    {0.228f, 0.415f, 0.18f},
                    {0.238f, 0.425f, 0.34f},
                    {0.22f, 0.44f, 0.45f},
                    {0.185f, 0.45f, 0.52f}};
    Panel({top, crease}, Coat::FromTheSide, true);
    Panel({crease, waist, seam}, Coat::FromTheSide, true);
    // The upper edge starts further back than the seam, at z = -0.29, yet must have five points
    // like the bilge and the keel. One point at z = 0.27 therefore replaces seam[1] and seam[2].
    Panel({{{0.16f, 0.31f, -0.29f}, seam[0], {0.236f, 0.423f, 0.27f}, seam[3], seam[4]}, bilge, keel},
          Coat::FromTheSide, true);
    mesh_.Paint(finish::Plastic);
    if (Shows(Detail::Close)) Panel({keel, Keel(keel, 0.005f)}, Coat::None, true);
}

void BikeSculptor::AddWings() {
    const float span = shape_.wingSpan;
    // A diamond of four points, thickest ahead of its middle and with its front edge lower: a
    // chord of 0.18 puts that edge 0.09 forward and 0.027 down. The thickness turns from up to
    // down along the loop, so that the same side of the section faces outwards all the way.
    const auto section = [&](Vec3 at, Vec3 thickness, float chord) {
        const Vec3 along = Vec3(0, -0.3f, 1) * chord;
        return Path{at + along * 0.5f, at + along * 0.15f + thickness, at - along * 0.5f,
                    at + along * 0.15f - thickness};
    };
    mesh_.Paint(finish::Carbon).Mirrored([&] {
        // A closed loop: out from the nose, down, and back to the fairing.
        const Vec3 up(0, 0.008f, 0), out(0.008f, 0, 0);
        mesh_.Loft({section(shape_.Nose({0.17f, 0.875f, 0.93f}), up, 0.18f),
                    section({0.26f + span, 0.885f, 0.83f}, up + out, 0.15f),
                    section({0.26f + span * 0.85f, 0.79f, 0.77f}, out - up, 0.14f),
                    section({0.25f, 0.77f, 0.72f}, -up, 0.15f)},
                   MeshBuilder::Shading::Flat);
    });
}

void BikeSculptor::AddLamps() {
    const Vec3 tail = TailLamp(shape_);
    const float width = 0.058f * shape_.tailWidth;
    mesh_.Paint(Color::Hex(0xf01820));
    mesh_.Polygon({tail + Vec3(-width, 0.02f, 0.004f), tail + Vec3(width, 0.02f, 0.004f),
                   tail + Vec3(width * 0.65f, -0.025f, 0.03f), tail + Vec3(-width * 0.65f, -0.025f, 0.03f)});
    if (!Shows(Detail::Near)) return;

    const Net nose = NoseLines();
    constexpr Color Beam = Color::Hex(0xeaf6ff);
    if (shape_.lamps == LampStyle::Round) {
        mesh_.Paint(Color::Hex(0xfff3cf)).Mirrored([&] {
            mesh_.Disc(RoundLamp(shape_) + WorldForward * 0.003f, WorldForward, 0.048f, sides_ * 2);
        });
    } else if (shape_.lamps == LampStyle::Slits) {
        // A housing and its lens, each a wedge that lies just off the cheek of the nose.
        const Net cheek = Smoothed({nose[3], nose[4]});
        // Covers the front half of the cheek. The first point gets only 0.15 of the depth, which
        // makes the rear end a tip: from 0.04 to 0.85, it reaches just 0.16. The lens has twice
        // the housing's lift, so the two surfaces do not coincide.
        const auto wedge = [&](Color color, float from, float to, float lift) {
            Net lines(2);
            for (std::size_t i = cheek[0].size() / 2; i < cheek[0].size(); ++i) {
                const Vec3 off(lift, 0, lift * 0.6f);
                const float depth = i == cheek[0].size() / 2 ? 0.15f : 1;
                lines[0].push_back(Lerp(cheek[0][i], cheek[1][i], from) + off);
                lines[1].push_back(Lerp(cheek[0][i], cheek[1][i], Lerp(from, to, depth)) + off);
            }
            mesh_.Paint(color).Mirrored([&] { mesh_.Sheet(lines); });
        };
        wedge(finish::Shade, 0.04f, 0.85f, 0.003f);
        wedge(Beam, 0.18f, 0.58f, 0.006f);
    }
    if (!Shows(Detail::Close)) return;

    // The instruments' face, with its bar of revs.
    const auto placed = mesh_.At({0, 1.075f, 0.715f}, Euler(38, 0, 0));
    const auto patch = [&](Color color, Rect area, float lift) {
        const float z = -0.016f - lift;
        mesh_.Paint(color).Quad({area.x, area.Max().y, z}, {area.Max(), z}, {area.Max().x, area.y, z}, {area.Min(), z});
    };
    patch(Color::Hex(0x0b1a2c), {-0.07f, -0.036f, 0.14f, 0.072f}, 0);
    for (int i = 0; i < 8; ++i) {
        patch(Color::Hex(i < 6 ? 0x2fc4ff : 0xff4326),
              {-0.062f + 0.016f * float(i), -0.02f, 0.011f, 0.012f + 0.005f * float(i)}, 0.001f);
    }
}

// Sweeps a half section through four angles about the axle; {-62, 42} gives -62, -27.3, 7.3 and
// 42, from rear to front as a net requires. The two end sections are narrower and have a shallower
// skirt. The crown's radius of 0.385 clears the wheel's 0.36 by 0.025.
void BikeSculptor::AddMudguard(float axleZ, float halfWidth, Vec2 degrees, Color color) {
    Net lines(3);
    for (int i = 0; i < 4; ++i) {
        const float share = float(i) / 3;
        const Quat turn = Euler(Lerp(degrees.x, degrees.y, share), 0, 0);
        const float width = halfWidth * (i == 0 || i == 3 ? 0.7f : 1), skirt = i == 0 || i == 3 ? 0.025f : 0.085f;
        const Path section{{0, 0.385f, 0}, {width * 0.72f, 0.37f, 0}, {width, 0.385f - skirt, 0}};
        for (int line = 0; line < 3; ++line)
            lines[line].push_back(Vec3(0, BikeFrame::WheelRadius, axleZ) + turn * section[line]);
    }
    mesh_.Paint(color);
    Panel(lines, Coat::None, detail_ == Detail::Showroom);
}

}  // namespace kd
