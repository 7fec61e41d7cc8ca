/*
 * Renders a live picture of the riders from above into a texture. BuildMiniMap adds an object that
 * draws the marks and an orthographic camera that sees the mini-map layer alone, and returns that
 * camera's target. The marks learn of the bikes from the spawning system's events, which they
 * listen for once enabled.
 */
#include "content/templates/MiniMap.h"

#include "foundation/GameLayers.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Drawable.h"
#include "presentation/camera/MapCameraFollow.h"
#include "race/SpawningSystem.h"

namespace kd {
namespace {

/// About twice the size at which it is shown, which smooths its edges.
constexpr int PictureSize = 320;
constexpr float Reach = 140;  // metres from the middle to an edge
// How far the camera sits ahead of its parent object: 40 of the 140 metres to the edge, or two
// sevenths of half the picture.
constexpr float LookAhead = 40;
constexpr float CameraHeight = 400;

// Half the width of a mark in metres. The picture's 320 pixels span 280 metres, so the arrow's
// square is about 37 pixels wide and a dot's about 19.
constexpr float PlayerRadius = 16;
constexpr float OpponentRadius = 8.5f;
constexpr Color PlayerColor = Color::Hex(0xffd21e);
constexpr Color OpponentColor = Color::Hex(0xff4a3c);

/// A white shape in a black rim. `inside` gives a point's distance from the edge, within a square from -1 to 1.
TexturePtr MarkTexture(float (*inside)(Vec2)) {
    // Drawn later, after this call has returned, so the lambda keeps `inside` by value. A plain
    // function pointer means that the shapes passed in can capture nothing.
    return Texture::Lazy(
        [inside] {
            constexpr int Size = 32;
            constexpr float Rim = 0.2f;
            Bitmap bitmap(Size, Size);
            for (int y = 0; y < Size; ++y) {
                for (int x = 0; x < Size; ++x) {
                    const float depth = inside((Vec2(x, y) + 0.5f) * (2.0f / Size) - 1.0f);
                    // A pixel is 2 / 32 wide, so depth * Size / 2 counts pixels from the edge and
                    // each border fades over one pixel. At depth 0.1 the alpha is full and the
                    // fill still 0, which makes the black rim; white starts at 0.2, about 3 pixels
                    // in.
                    const float fill = Clamp01((depth - Rim) * Size / 2);
                    bitmap.At(x, y) = Color{fill, fill, fill, Clamp01(depth * Size / 2)};
                }
            }
            return bitmap;
        },
        FlatTexture);
}

/// A dot for each opponent who is still in the race, and over them the player's arrow.
class RiderMarks final : public Drawable {
    void OnEnable() override {
        Drawable::OnEnable();
        Listen(SpawningSystem::PlayerBikeSpawned, [this](SceneObject& bike) { player_ = bike; });
        Listen(SpawningSystem::AIBikeSpawned, [this](SceneObject& bike) { opponents_.emplace_back(bike); });
    }

    void Submit(DrawQueue& queue) override {
        if (!queue.IsColorPass()) return;
        const Pose& eye = queue.Viewpoint().eye;
        const auto mark = [&](const Ref<SceneObject>& bike, float radius, Color color) {
            // A bike that is gone or inactive stays in the list but gets no mark.
            if (!bike || !bike->IsActive()) return;
            // Spanned by the camera's own right and up, so the arrow keeps its direction in the
            // picture however the bike is turned.
            queue.AddQuad(bike->Position(), eye.rotation * WorldRight * radius, eye.rotation * WorldUp * radius, color);
        };
        // Without a depth test the later batch covers the earlier one at any height, so the
        // player's arrow comes last.
        queue.BeginQuads({.texture = dot_, .blend = Blend::Alpha, .depthTest = false}, eye.position);
        for (const auto& opponent : opponents_) mark(opponent, OpponentRadius, OpponentColor);
        queue.BeginQuads({.texture = arrow_, .blend = Blend::Alpha, .depthTest = false}, eye.position);
        mark(player_, PlayerRadius, PlayerColor);
    }

    Ref<SceneObject> player_;
    std::vector<Ref<SceneObject>> opponents_;
    TexturePtr dot_ = MarkTexture([](Vec2 p) { return 1 - glm::length(p); });
    // The smaller distance wins, from the slanted sides or the flat base. The tip is at (0, -1),
    // towards the bitmap's first row, and the base at y 0.85. The factors 0.45 and 0.89 form
    // nearly a unit vector, which keeps the rim as wide as the dot's.
    TexturePtr arrow_ =
        MarkTexture([](Vec2 p) { return std::min(0.45f * (p.y + 1) - 0.89f * std::abs(p.x), 0.85f - p.y); });
};

}  // namespace

TexturePtr BuildMiniMap(Scene& scene) {
    SceneObject& marks = scene.AddObject("MiniMapMarks");
    // Must match the camera's layer below, or the marks would be missing from the picture.
    marks.layer = layers::MiniMap;
    marks.Add<RiderMarks>();

    SceneObject& object = scene.AddObject("MiniMap").AddChild("MapCamera", {0, 0, LookAhead}, Euler(90, 0, 0));
    object.Add<MapCameraFollow>().offsetY = CameraHeight;
    auto& camera = object.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = Reach;
    camera.layers = {layers::MiniMap};
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = colors::Clear;
    camera.target = Texture::Target(glm::ivec2(PictureSize));
    return camera.target;
}

}  // namespace kd
