/*
 * Builds the showroom's room and its platform from code, with textures painted pixel by pixel.
 * Show is the common path: it wraps a build function in a lazy mesh and adds a renderer for it,
 * and Hang uses it for flat pictures on the back wall. Much of the lighting is painted into
 * textures or vertex colours, so the painters and the mesh functions must agree on the same
 * measures, such as LampSpacing and PlatformRadius. Lengths are metres, with the floor at y = 0.
 */
#include "content/models/PitGarage.h"

#include "content/art/Noise.h"
#include "content/art/Painter.h"
#include "content/kit/Theme.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Trophy.h"
#include "platform/render/MeshRenderer.h"
#include "platform/text/Font.h"

namespace kd {
namespace {

constexpr float HalfRoom = 7.5f;  // from the middle to the side walls and the front wall
constexpr float BackWall = 5.5f;
constexpr float RoomHeight = 4.4f;
constexpr float PlatformRadius = 1.55f;
// Also the width of one painted bay, so a wall of 2 * 7.5 m holds 6 of them. Keep the wall a whole
// number of bays wide, or the last one is cut.
constexpr float LampSpacing = 2.5f;

constexpr Color Accent = kit::palette::Accent;
constexpr Color LampLight = Color::Hex(0xe4f1ff);
constexpr Color Graphite = Color::Hex(0x23262f);
constexpr Color Steel = Color::Hex(0x9aa1ae);

MeshRenderer& Show(SceneObject& root, std::function<void(MeshBuilder&)> build, Material material) {
    // The build function is captured by value, because the lazy mesh may call it after Show has
    // returned.
    const MeshPtr mesh = Mesh::Lazy([build] {
        MeshBuilder builder;
        build(builder);
        return builder.Take();
    });
    auto& renderer = root.Add<MeshRenderer>(mesh, MakeMaterial(std::move(material)));
    renderer.castShadows = false;
    return renderer;
}

// A bell curve: 1 at distance 0, about 0.37 at `reach` and 0.02 at twice that. The distance is
// squared, so its sign does not matter.
float Glow(float distance, float reach) {
    return std::exp(-distance * distance / (reach * reach));
}

/// One bay of the wall, from lamp to lamp, with their light painted in.
Bitmap PaintWallBay() {
    Painter painter(256, 448);
    painter.Apply([size = painter.Area().Size()](Vec2 place, Color) {
        // Pixels become metres on the wall. Pixel rows count downwards, so y is flipped to be the
        // height above the floor.
        const float x = place.x / size.x * LampSpacing, y = (1 - place.y / size.y) * RoomHeight;
        // Gives 1 inside the band and 0 outside, with 0.5 right on an edge. The slope of 100 per
        // metre is close to the bitmap's 102 pixels per metre, which softens the edge over about
        // one pixel.
        const auto band = [y](float low, float high) { return Clamp01(std::min(y - low, high - y) * 100 + 0.5f); };
        Color color = Lerp(Color::Hex(0x27304a), Color::Hex(0x0b0f1b), y / RoomHeight);
        // The low end of -1 lies below the floor, so the band has no soft edge at y = 0. The
        // layers are laid over each other, so their order matters.
        color = Lerp(color, Color::Hex(0x2b3349), band(-1, 0.95f));
        color = Lerp(color, Accent.Scaled(0.72f), band(0.95f, 1.1f));
        color = Lerp(color, Color::Hex(0xaab2c4), band(1.14f, 1.17f));
        // A dark groove 18 mm wide at steps of 0.22 m, above the panelling.
        if (Repeat(y, 0.22f) < 0.018f && y > 1.25f) color = color.Scaled(0.7f);

        // Distance to the nearest point of an upright tube from y = 1.4 to 3.3, the same span as
        // the boxes in AddLamps. Taking the nearer of the bay's two edges makes the light meet
        // without a seam where bays repeat.
        const float toLamp =
            glm::length(Vec2(std::min(x, LampSpacing - x), std::max(std::abs(y - 2.35f) - 0.95f, 0.0f)));
        color = Lerp(color, Color::Hex(0x7fa8e8), 0.3f * Glow(toLamp, 0.55f) + 0.45f * Glow(toLamp, 0.12f));
        // Darkens towards the floor, from 0.45 at the foot to full strength at 0.4 m.
        return color.Scaled(0.45f + 0.55f * Clamp01(y * 2.5f));
    });
    return painter.Take();
}

Bitmap PaintFloorTile() {
    Painter painter(128, 128);
    painter.Apply([](Vec2 place, Color) {
        // Joints are drawn on two sides only; the neighbouring tiles supply the other two.
        const bool joint = place.x < 1.5f || place.y < 1.5f;
        return colors::White.Scaled((joint ? 0.68f : 0.9f) + 0.1f * noise::Tileable(place / 128.0f, {4, 4}, 3));
    });
    return painter.Take();
}

/// Runs `build` for each wall, in a frame whose origin is at the foot of the wall's middle and whose z goes into it.
void ForEachWall(MeshBuilder& mesh, const std::function<void()>& build) {
    for (int wall = 0; wall < 4; ++wall) {
        const Quat facing = Euler(0, 90 * float(wall), 0);
        // The first wall is the back wall, which is nearer than the others. The frame holds while
        // `placed` lives, so `build` must run within this pass of the loop.
        const auto placed = mesh.At(facing * WorldForward * (wall == 0 ? BackWall : HalfRoom), facing);
        build();
    }
}

void AddWalls(MeshBuilder& mesh) {
    const float w = HalfRoom;
    ForEachWall(mesh, [&] {
        // The texture repeats sideways once per lamp bay and spans the full height once.
        mesh.Quad({-w, RoomHeight, 0}, {w, RoomHeight, 0}, {w, 0, 0}, {-w, 0, 0}, {2 * w / LampSpacing, 1});
    });
}

void AddFloor(MeshBuilder& mesh) {
    // The pool of light is stored in vertex colours, so the floor needs a grid. A single quad has
    // corners only and could not show a bright middle.
    constexpr int Cells = 20;
    std::vector<Path> rows(Cells + 1);
    for (int row = 0; row <= Cells; ++row) {
        for (int i = 0; i <= Cells; ++i) {
            rows[row].emplace_back(Lerp(-HalfRoom, HalfRoom, float(i) / Cells), 0,
                                   Lerp(BackWall, -HalfRoom, float(row) / Cells));
        }
    }
    mesh.Sheet(rows);
    // A pool of light round the platform.
    mesh.Edit({}, [](Vertex& vertex) {
        // Texture coordinates come from the position, so a tile measures 1.25 m whatever the
        // number of cells.
        vertex.uv = Vec2(vertex.position.x, vertex.position.z) / 1.25f;
        vertex.color = Lerp(Color::Hex(0x171c2b), Color::Hex(0x68738e), Glow(glm::length(vertex.position), 3.7f));
    });
}

void AddLamps(MeshBuilder& mesh) {
    mesh.Paint(LampLight);
    ForEachWall(mesh, [&] {
        // Whole multiples of the spacing put the tubes on the edges of the painted bays, where the
        // light is brightest. The middle of the wall has no tube.
        for (const float x : {-2.0f, -1.0f, 1.0f, 2.0f})
            mesh.Box({x * LampSpacing, 2.35f, -0.02f}, {0.05f, 1.9f, 0.04f});
    });
    const auto ring = mesh.At({0, RoomHeight - 0.5f, 0});
    mesh.Lathe({{1.9f, 0.06f}, {1.9f, 0}, {2.05f, 0}, {2.05f, 0.06f}}, 6, MeshBuilder::Shading::Flat);
    // This is the ceiling. It is still drawn in the ring's frame, so 0.5 above the ring comes out
    // at RoomHeight.
    mesh.Paint(kit::palette::Ink).Disc({0, 0.5f, 0}, -WorldUp, HalfRoom * 1.5f, 8);
}

// The position is the foot of the chest, whose drawers face -z. Its top is at 0.98, the height at
// which BuildPitGarage sets the trophies.
void AddToolChest(MeshBuilder& mesh, Vec3 position, Color color) {
    const auto placed = mesh.At(position);
    mesh.Paint(color).Box({0, 0.53f, 0}, {1.1f, 0.82f, 0.55f});
    mesh.Paint(Graphite).Box({0, 0.96f, 0}, {1.14f, 0.04f, 0.6f});
    mesh.Box({0, 0.06f, 0}, {1.0f, 0.12f, 0.45f});
    for (int drawer = 0; drawer < 5; ++drawer) {
        const float y = 0.86f - 0.15f * float(drawer);
        // The gap lines stand out 3 mm from the front at z = -0.275, which keeps the two surfaces
        // from flickering.
        mesh.Paint(color.Scaled(0.45f)).Box({0, y + 0.035f, -0.276f}, {1.02f, 0.012f, 0.004f});
        mesh.Paint(Steel).Box({0, y, -0.285f}, {0.9f, 0.02f, 0.02f});
    }
}

// The tyre lies flat round the y axis, 0.2 wide and 0.36 in radius, until `rotation` stands it up.
void AddTyre(MeshBuilder& mesh, Vec3 position, Quat rotation, Color color) {
    const auto placed = mesh.At(position, rotation);
    mesh.Paint(color).Lathe(
        {{0.22f, -0.08f}, {0.31f, -0.1f}, {0.36f, -0.04f}, {0.36f, 0.04f}, {0.31f, 0.1f}, {0.22f, 0.08f}}, 14);
    // The inside wall of the ring runs the opposite way to the outer profile and joins its two
    // ends.
    mesh.Paint(color.Scaled(0.35f)).Lathe({{0.22f, 0.08f}, {0.22f, -0.08f}}, 14);
}

void AddTyreRack(MeshBuilder& mesh, Vec3 position) {
    const auto placed = mesh.At(position);
    for (const float x : {-0.8f, 0.8f}) mesh.Paint(Steel).Box({x, 1.0f, -0.2f}, {0.04f, 2.0f, 0.04f});
    for (const float shelf : {0.15f, 1.1f}) {
        mesh.Paint(Steel).Box({0, shelf + 0.04f, -0.2f}, {1.6f, 0.04f, 0.04f});
        for (int i = 0; i < 6; ++i) {
            // On the upper shelf the tyres 0, 1, 3 and 4 are blue, while 2 and 5 stay bare.
            const bool inWarmer = shelf > 1 && i % 3 != 2;
            AddTyre(mesh, {-0.62f + 0.25f * float(i), shelf + 0.36f, 0}, Euler(0, 0, 90),
                    inWarmer ? Color::Hex(0x1c4fb4) : Graphite);
        }
    }
}

void AddFurniture(MeshBuilder& mesh) {
    const float z = BackWall - 0.4f;
    for (const float x : {-4.35f, -3.15f}) AddToolChest(mesh, {x, 0, z}, Accent.Scaled(0.72f));
    for (const float x : {3.15f, 4.35f}) AddToolChest(mesh, {x, 0, z}, Color::Hex(0x323a4e));
    for (const float x : {-6.2f, 6.2f}) AddTyreRack(mesh, {x, 0, z});
    // Each tyre is 0.2 thick, so the centres at 0.1, 0.3 and 0.5 make a stack that stands on the
    // floor.
    for (int i = 0; i < 3; ++i)
        AddTyre(mesh, {-2.0f + 0.03f * float(i % 2), 0.1f + 0.2f * float(i), z - 0.1f}, NoRotation, Graphite);
    // The monitor's casing, centred behind the picture that BuildPitGarage hangs. Its front is
    // 0.07 from the wall and the picture 0.08, so move or resize the two together.
    mesh.Paint(Graphite).Box({-3.75f, 1.95f, BackWall - 0.04f}, {1.7f, 1.0f, 0.06f});

    // The lines of the bays on either side.
    mesh.Paint(Color::Hex(0x8a7020)).Mirrored([&] { mesh.Box({3.1f, 0, -1}, {0.07f, 0.006f, 10.5f}); });
    for (const float side : {1.0f, -1.0f}) {
        const auto wall = mesh.At({side * (HalfRoom - 0.4f), 0, 0}, Euler(0, side * 90, 0));
        for (const float x : {-0.6f, 0.6f}) AddToolChest(mesh, {x, 0, 0}, Accent.Scaled(0.6f));
    }
}

/// The engineers' monitor: a lap of some circuit, and its traces.
Bitmap PaintMonitor() {
    Painter painter(320, 180, Color::Hex(0x08111f));
    const Path lap = SmoothPath(
        {{30, 140, 0}, {28, 60, 0}, {62, 34, 0}, {78, 84, 0}, {122, 52, 0}, {136, 100, 0}, {96, 146, 0}}, 5, true);
    painter.StrokePath({lap.begin(), lap.end()}, 5, kit::palette::Paper, true);
    painter.FillCircle({78, 84}, 7, Accent);
    const std::array traces{kit::palette::Sky, kit::palette::Good, kit::palette::Gold};
    for (int trace = 0; trace < 3; ++trace) {
        std::vector<Vec2> line;
        for (float x = 160; x <= 304; x += 4)
            line.emplace_back(x, 16 + 52 * float(trace) + 44 * noise::Smooth({x / 14, 0}, trace));
        painter.StrokePath(line, 2.5f, traces[trace]);
    }
    return painter.Take();
}

/// A lit panel behind the bike: a chequered flag that fades away. It is kept quiet, because the menus lie over it.
Bitmap PaintBackdrop() {
    constexpr float Square = 40;
    Painter painter(704, 320);
    const Rect area = painter.Area();
    painter.Fill(Paint::Linear({0, 0}, Color::Hex(0x101830), {0, area.height}, Color::Hex(0x2b4a86)));
    for (int row = 0; row < 8; ++row) {
        // Starting at 0 on even rows and 1 on odd ones, in steps of two, gives the chequered
        // pattern.
        for (int column = row % 2; column < 20; column += 2) {
            // Each row moves left by Slant squares, exactly as far as `down` leans, so the slanted
            // squares join from row to row.
            const Vec2 corner((float(column) - float(row) * kit::Slant) * Square, float(row) * Square);
            const Vec2 down(-kit::Slant * Square, Square), across(Square, 0);
            // Grows stronger to the right and downwards: column 12 of row 0 gets 0.2 * 7 / 17,
            // about 0.08. The squares under the title stay faint.
            const float strength = 0.2f * InverseLerp(5, 22, float(column) + 0.7f * float(row));
            painter.FillPolygon({corner, corner + across, corner + across + down, corner + down},
                                LampLight.WithAlpha(strength));
        }
    }
    painter.Text(Font::Display(), "KNEEDOWN", {72, 128, 540, 84}, LampLight.WithAlpha(0.8f));
    painter.FillPolygon({{100, 228}, {572, 228}, {569, 240}, {97, 240}}, Accent);
    painter.StrokePath({area.Min(), {area.width, 0}, area.Max(), {0, area.height}}, 12, kit::palette::Ink, true);
    return painter.Take();
}

// The area is in metres on the back wall, with y as its lower edge, and the depth is the gap to
// the wall. Give the area the bitmap's proportions: 704 by 320 pixels fit 4.4 by 2.0 m.
void Hang(SceneObject& root, Bitmap (*paint)(), Rect area, float depth) {
    const auto build = [area, z = BackWall - depth](MeshBuilder& mesh) {
        mesh.Quad({area.x, area.Max().y, z}, {area.Max(), z}, {area.Max().x, area.y, z}, {area.Min(), z});
    };
    Show(root, build, {.texture = Texture::Lazy(paint, IconTexture), .shading = Shading::Unlit});
}

/// Brushed in circles, with the bike's shade painted in the middle.
Bitmap PaintPlatformTop() {
    constexpr int Size = 384;
    Painter painter(Size, Size);
    painter.Apply([](Vec2 pixel, Color) {
        const Vec2 place = pixel * (2.0f / Size) - 1.0f;
        const float radius = glm::length(place);
        // Twice the angle gives two bright and two dark sectors facing each other, as on turned
        // metal.
        const float sheen = std::cos(2 * std::atan2(place.y, place.x) + 1);
        Color color = Color::Hex(0x8b94a8).Scaled(0.85f + 0.12f * sheen + 0.08f * noise::Smooth({radius * 90, 0}));
        // The blend passes from 0 to 1 over one pixel at radius 0.9, which gives the dark border a
        // smooth edge.
        color = Lerp(color, Graphite, (radius - 0.9f) * Size / 2);
        // The shade follows a line one unit long in y rather than a point, so it is long and
        // narrow like a bike.
        const float under = Glow(glm::length(Vec2(place.x, std::max(std::abs(place.y + 0.04f) - 0.5f, 0.0f))), 0.2f);
        return color.Scaled(1 - 0.62f * under);
    });
    return painter.Take();
}

}  // namespace

void BuildPitGarage(SceneObject& root) {
    Show(root, AddFloor, {.texture = Texture::Lazy(PaintFloorTile)});
    // Unlit, because PaintWallBay has already painted the lamps' light.
    Show(root, AddWalls, {.texture = Texture::Lazy(PaintWallBay), .shading = Shading::Unlit});
    Show(root, AddLamps, {.shading = Shading::Unlit});
    Show(root, AddFurniture, {.color = colors::White.Scaled(0.85f), .receiveShadows = false});
    Hang(root, PaintBackdrop, {-2.2f, 1.3f, 4.4f, 2.0f}, 0.05f);
    Hang(root, PaintMonitor, {-4.55f, 1.5f, 1.6f, 0.9f}, 0.08f);

    for (int i = 0; i < 3; ++i) {
        Trophy(CategoryClass(1 + 2 * i))(root.AddChild("Trophy", {3.05f + 0.7f * float(i), 0.98f, BackWall - 0.4f}));
    }
}

void BuildPlatform(SceneObject& root) {
    constexpr int Sides = 56;
    Show(root,
         [](MeshBuilder& mesh) {
             // The disc has as many sides as the rim below, so that their edges meet without gaps.
             mesh.Disc({0, PlatformHeight, 0}, WorldUp, PlatformRadius, Sides);
         },
         {.texture = Texture::Lazy(PaintPlatformTop)});
    const auto rim = [](MeshBuilder& mesh) {
        mesh.Paint(kit::palette::Ink).Lathe({{PlatformRadius, 0.035f}, {PlatformRadius, PlatformHeight}}, Sides);
        mesh.Paint(Color::Hex(0xff7a50)).Lathe({{PlatformRadius, 0}, {PlatformRadius, 0.035f}}, Sides);
        // Its light on the floor.
        const MeshBuilder::Mark spill = mesh.Here();
        // The spill lies 4 mm above the floor so that it does not flicker against it.
        mesh.Lathe({{PlatformRadius + 0.4f, 0.004f}, {PlatformRadius + 0.12f, 0.004f}, {PlatformRadius, 0.004f}},
                   Sides);
        mesh.Edit(spill, [](Vertex& vertex) {
            // The alpha is 0.6 at the rim, about 0.26 at 0.12 m and practically nothing at 0.4 m.
            // The middle ring is needed because colours blend in straight lines between vertices.
            // Editing from the mark onwards leaves the rim's own colours alone.
            vertex.color = Accent.WithAlpha(0.6f * Glow(glm::length(vertex.position) - PlatformRadius, 0.13f));
        });
    };
    Show(root, rim, {.shading = Shading::Unlit, .blend = Blend::Alpha});
}

}  // namespace kd
