/*
 * Dresses track objects by adding renderers and sprites to them or to new children. Most meshes
 * pass through AddProp, which prints them from the atlas of signs, so painted and printed parts
 * can share one mesh and one material. On a MeshBuilder the last MapTo and Paint stay in force for
 * the pieces that follow, so the order of calls decides how each piece looks. Meshes are built
 * later than the call that asks for them, so their build functions capture by value. The
 * mini-map's line stands apart, with its own layer and an untextured material.
 */
#include "content/circuits/scenery/TrackProps.h"

#include "content/circuits/GridLayout.h"
#include "content/circuits/scenery/Shapes.h"
#include "content/circuits/scenery/Signs.h"
#include "content/circuits/scenery/Textures.h"
#include "foundation/GameLayers.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "platform/scene/Run.h"
#include "presentation/scenery/MeshFlipbook.h"

namespace kd::circuits {
namespace {

// Flat paint is stacked in multiples of this so that no two kinds share a plane: grid boxes at
// 0.015, boost pads at 0.03, arrows at 0.06.
constexpr float PaintLift = 0.03f;
constexpr float PropDistance = 400;
constexpr Color Steel = Color::Hex(0xc9ced4);

/// A mesh printed from the atlas of signs, made when it is first drawn.
MeshPtr PropMesh(std::function<void(MeshBuilder&)> build) {
    // The function runs after the caller has returned, so a reference to one of the caller's
    // locals would dangle. Starting on the blank print lets plain colours show as they are.
    return Mesh::Lazy([build = std::move(build)] {
        MeshBuilder builder;
        build(builder.MapTo(signs::Blank));
        return builder.Take();
    });
}

MeshRenderer& AddProp(SceneObject& object, MeshPtr mesh, Material material = {}) {
    // Replaces any texture the caller has set; the rest of the material is kept.
    material.texture = Shared<Textures>().signs;
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), MakeMaterial(std::move(material)));
    renderer.drawDistance = PropDistance;
    renderer.castShadows = false;
    return renderer;
}

MeshRenderer& AddProp(SceneObject& object, std::function<void(MeshBuilder&)> build, Material material = {}) {
    return AddProp(object, PropMesh(std::move(build)), std::move(material));
}

void AddBanner(SceneObject& pole, Rect print) {
    const auto build = [print](MeshBuilder& mesh) {
        const Vec2 size{13.6f, 1.7f};
        // Centred half its height below the gantry, the banner hangs from 7 down to 5.3.
        TwoSidedPanel(mesh.MapTo(print), {0, GantryClearance - size.y / 2, 0}, size);
    };
    AddProp(pole.AddChild("Banner"), build, {.shading = Shading::Unlit});
}

/// A flag on a mast at each fence, flying out over the track. `beat` is the share of its loop of ripples.
void BuildFlags(MeshBuilder& mesh, float fenceOffset, Rect print, Color color, float beat) {
    constexpr float Top = 5.2f, Length = 1.9f, Height = 1.25f, Ripple = 0.3f, Droop = 0.18f;
    constexpr int Columns = 10, Rows = 3;
    // In loops. It grows after each run of the mirrored body, so that a second flag ripples 0.35
    // of a loop behind the first instead of in step with it.
    float lag = 0;
    mesh.Mirrored([&] {
        const float mast = fenceOffset + 0.15f;
        mesh.MapTo(signs::Blank).Paint(Steel).Cylinder({mast, 0.3f, 0}, {mast, Top + 0.15f, 0}, 0.05f, 6);
        // A wave runs out from the mast and grows as it goes; the free end droops a little.
        std::vector<Path> rows;
        for (int row = 0; row <= Rows; ++row) {
            Path& points = rows.emplace_back();
            for (int column = 0; column <= Columns; ++column) {
                const float out = float(column) / Columns, down = float(row) / Rows;
                // The beat enters as whole turns, so a beat of 1 would look just like 0 and the
                // loop closes without a jump. Subtracting it sends the crests outwards. The swing
                // is scaled by `out`: nothing at the mast, 0.3 at the free end.
                const float wave = 2 * Pi * (1.4f * out - beat - lag);
                points.push_back({mast - out * Length * (1 - 0.04f * std::cos(wave)),
                                  Top - down * Height * (1 - 0.12f * out) - Droop * out * out,
                                  Ripple * out * std::sin(wave)});
            }
        }
        // Marked after the mast is built, so that only the cloth gets back faces.
        const MeshBuilder::Mark cloth = mesh.Here();
        mesh.MapTo(print).Paint(color).Sheet(rows);
        mesh.AddBackFaces(cloth);
        lag += 0.35f;
    });
}

SceneObject& AddFlags(SceneObject& parent, float fenceOffset, Rect print, Color color) {
    constexpr int Frames = 12;
    SceneObject& flags = parent.AddChild("Flags");
    std::vector<MeshPtr> frames;
    for (int frame = 0; frame < Frames; ++frame) {
        // Stops at 11/12, because the next step is frame 0 again; a frame at 1 would show the same
        // shape twice.
        const float beat = float(frame) / Frames;
        frames.push_back(PropMesh([=](MeshBuilder& mesh) { BuildFlags(mesh, fenceOffset, print, color, beat); }));
    }
    // The renderer takes its first frame before the list is moved into the flipbook.
    AddProp(flags, frames.front());
    flags.Add<MeshFlipbook>().frames = std::move(frames);
    return flags;
}

void BuildPodium(MeshBuilder& mesh, PodiumStyle style, Color accent) {
    const MeshBuilder::Mark wall = mesh.Here();
    Panel(mesh, {0, 4, 1.6f}, {40, 8});
    // The panel's corners lie at heights 0 and 8, so the colour fades from the full accent at the
    // foot to 0.3 of it at the top.
    mesh.Edit(wall, [&](Vertex& vertex) { vertex.color = vertex.position.y > 1 ? accent.Scaled(0.3f) : accent; });
    Block(mesh.Paint(Color::Hex(0x2b2e35)), {0, 0, -1.5f}, {40, 0.06f, 6.2f});

    // Gold, silver and bronze: a rim round the top of each plinth, and its place printed on its face.
    constexpr float Rim = 0.08f;
    for (int place = 0; place < 3; ++place) {
        const Vec3 top = PodiumPlaces[place], foot{top.x, 0, 0};
        const Color medal = signs::MedalColors[place];
        mesh.MapTo(signs::Blank).Paint(Steel);
        if (style == PodiumStyle::Steps) Block(mesh, foot, {1.5f, top.y - Rim, 1.5f});
        if (style == PodiumStyle::Drums) mesh.Cylinder(foot, top - WorldUp * Rim, 0.75f, 24);
        mesh.Paint(medal);
        if (style == PodiumStyle::Steps) Block(mesh, top - WorldUp * Rim, {1.54f, Rim, 1.54f});
        if (style == PodiumStyle::Drums) mesh.Cylinder(top - WorldUp * Rim, top, 0.77f, 24);
        // Leaves a margin below the rim on low plinths: the heights 0.95, 0.7 and 0.5 give faces
        // of 0.6, 0.54 and 0.34.
        const float face = std::min(0.6f, top.y - 2 * Rim);
        Panel(mesh.MapTo(signs::PodiumNumber(place)).Paint(colors::White), {top.x, (top.y - Rim) / 2, -0.77f},
              Vec2(face));
    }

    // A hoarding behind the plinths, small enough to be seen whole beside the result panels, and printed in rows.
    constexpr int Columns = 3, Rows = 6;
    constexpr Vec2 Board{1.8f, 0.225f}, Pitch{2.1f, 0.5f};
    const Vec3 middle{0, 1.85f, 1.58f};
    Panel(mesh.MapTo(signs::Blank).Paint(accent), middle, {Columns * Pitch.x + 0.3f, Rows * Pitch.y + 0.3f});
    // Each layer lies 0.01 nearer the viewer, who looks from -z, so that the board, its dark field
    // and the prints do not flicker through one another.
    Panel(mesh.Paint(Color::Hex(0x1b1e25)), middle - WorldForward * 0.01f,
          {Columns * Pitch.x + 0.1f, Rows * Pitch.y + 0.1f});
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            // The whole-number division centres the columns only while their count is odd: 0, 1, 2
            // become -1, 0, 1. Rows use a fraction, so an even count works too.
            const Vec3 centre = middle + Vec3(float(column - Columns / 2) * Pitch.x,
                                              (float(row) - float(Rows - 1) / 2) * Pitch.y, -0.02f);
            Panel(mesh.MapTo(signs::Sponsor(row * Columns + column)).Paint(colors::White), centre, Board);
        }
    }
}

}  // namespace

void AddBoostPadLooks(SceneObject& pad) {
    const auto build = [](MeshBuilder& mesh) { Mat(mesh.MapTo(signs::BoostPad), {0, PaintLift, 0}, BoostPadSize); };
    AddProp(pad, build, {.shading = Shading::Unlit, .decalLayer = 1});

    // From the saddle the pad itself is a sliver until it is too late to steer for it.
    for (const float along : {-0.5f, 0.0f, 0.5f}) {
        // Half of the sprite's 1.4 height, so that it stands on the pad.
        auto& beacon = pad.AddChild("Beacon", {0, 0.7f, along * BoostPadSize.y}).Add<WorldSprite>();
        beacon.texture = Shared<Textures>().arrow;
        beacon.size = {BoostPadSize.x * 0.8f, 1.4f};
        beacon.color = Color::Hex(0x35e0ff);
        beacon.drawDistance = PropDistance;
    }
}

WorldSprite& AddArrow(SceneObject& parent, Quat facing) {
    SceneObject& object = parent.AddChild("Arrow", WorldUp * 2.0f * PaintLift);
    // The sprite is first tipped flat, then turned to its facing; the other order would tip it
    // about the wrong axis.
    object.SetRotation(facing * Euler(90, 0, 0));
    auto& arrow = object.Add<WorldSprite>();
    arrow.texture = Shared<Textures>().arrow;
    arrow.size = {1.6f, 3.2f};
    arrow.color = ArrowColor;
    arrow.drawDistance = 110;
    return arrow;
}

void AddGridBoxes(SceneObject& startLine) {
    const auto build = [](MeshBuilder& mesh) {
        mesh.Paint(Color::Hex(0xe6e6e0));
        for (int i = 0; i < GridSlots; ++i) {
            // Must keep its name: the offset lasts as long as this object, and a temporary would
            // drop it before the mats are laid.
            const auto placed = mesh.At({GridSlot(i).offset, PaintLift / 2, GridSlot(i).distance});
            Mat(mesh, {0, 0, 1.6f}, {2.2f, 0.25f});
            // The outer edges, at 1.03 + 0.07 = 1.1, are flush with the ends of the front line,
            // and the strips run 0.025 under it to close the corners.
            for (const float side : BothSides) Mat(mesh, {side * 1.03f, 0, 0.7f}, {0.14f, 1.6f});
        }
    };
    AddProp(startLine, build, {.decalLayer = 1});
}

void AddStartBanner(SceneObject& pole) {
    AddBanner(pole, signs::Start);
}

void AddFinishBanner(SceneObject& pole) {
    AddBanner(pole, signs::Finish);
}

SceneObject& AddStartFlags(SceneObject& parent, float fenceOffset) {
    return AddFlags(parent, fenceOffset, signs::Blank, Color::Hex(0x1fb855));
}

SceneObject& AddFinishFlags(SceneObject& parent, float fenceOffset) {
    return AddFlags(parent, fenceOffset, signs::Chequer, colors::White);
}

void AddPodiumLooks(SceneObject& model, PodiumStyle style, Color accent) {
    AddProp(model, [=](MeshBuilder& mesh) { BuildPodium(mesh, style, accent); });
}

void AddMapLine(SceneObject& parent, const CircuitPtr& circuit) {
    // Holds its own copy of the pointer, since the mesh may be built long after this call.
    const MeshPtr mesh = Mesh::Lazy([circuit] {
        MeshBuilder builder;
        const auto band = [&](Stretch along, float halfWidth, float lift) {
            const auto at = [&](float distance, float side) {
                return circuit->line.Point(distance, side * halfWidth, lift);
            };
            builder.Quad(at(along.to, -1), at(along.to, 1), at(along.from, 1), at(along.from, -1));
        };
        // From above, the higher band hides the lower: white edging at -3, grey road at -2, the
        // red start line at -1. Separate heights also keep one slice's edging from covering the
        // next slice's road.
        for (const Stretch slice : Stretch{0, circuit->line.Length()}.Split(12)) {
            builder.Paint(colors::White);
            band(slice, circuit->RoadEdge() + 3, -3);
            builder.Paint(Color::Hex(0x59616e));
            band(slice, circuit->RoadEdge(), -2);
        }
        builder.Paint(Color::Hex(0xe8312a));
        band({-3, 3}, circuit->FenceOffset(), -1);
        return builder.Take();
    });
    SceneObject& object = parent.AddChild("MapLine");
    object.layer = layers::MiniMap;
    object.Add<MeshRenderer>(mesh, MakeMaterial({.shading = Shading::Unlit, .fog = 0})).castShadows = false;
}

}  // namespace kd::circuits
