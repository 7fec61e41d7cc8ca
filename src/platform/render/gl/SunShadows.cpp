/*
 * Keeps the two shadow maps up to date. Update decides which are wanted, Place fits a map's
 * projection to the sun and a focus, and DrawCasters fills its depth and sets inUse. The moving
 * map is redone on each Update, while the scenery's stays until the sun, the scenery's version or
 * the eye has changed enough. Update has to run before the pass that samples the maps, as it also
 * binds their textures.
 */
#include "platform/render/gl/SunShadows.h"

#include "platform/render/Stage.h"
#include "platform/render/gl/ScenePass.h"

namespace kd {

namespace {

struct Layout {
    int texels;
    float width;        // metres
    float heightRange;  // metres above and below the focus
};

constexpr int MovingTexels[] = {512, 1024, 1536};
constexpr float MovingHeightRange = 40;
/// An outline needs less detail than a surface, so casters change to their simpler meshes sooner.
constexpr float CasterDistanceScale = 0.55f;
/// How far the eye may go before the scenery's map is drawn again.
constexpr float SceneryDrift = 80;
// 2 * (220 + 80) makes 600 metres, about 0.29 a texel. The drift is part of the width so that the
// full reach is still covered just before a redraw.
constexpr Layout SceneryLayout{2048, 2 * (SunShadows::SceneryReach + SceneryDrift), 250};
/// The sine of the least height of the sun: any lower, and shadows would have no end.
constexpr float LowestSun = 0.15f;

void Place(ShadowMap& map, Vec3 focus, Vec3 sun, const Layout& layout) {
    // Metres slid along the ground for each metre of height: a sun direction of (0.6, -0.8, 0)
    // gives 0.75 along x.
    const Vec2 slide = Vec2(sun.x, sun.z) / std::max(-sun.y, LowestSun);
    map.focus = focus;
    map.texelSize = layout.width / float(layout.texels);
    map.heightRange = layout.heightRange;
    // The focus slid to height 0, rounded to whole texels so that shadow edges do not crawl as the
    // eye moves.
    const Vec2 center = glm::round((Vec2(focus.x, focus.z) + slide * focus.y) / map.texelSize) * map.texelSize;
    const float scale = 2 / layout.width;
    // World z becomes clip y, and height becomes depth: the focus lies at 0, a point heightRange
    // above it at -1, and one as far below at 1.
    map.worldToClip = {Vec4(scale, 0, 0, 0), Vec4(slide * scale, -1 / layout.heightRange, 0), Vec4(0, scale, 0, 0),
                       Vec4(-center * scale, focus.y / layout.heightRange, 1)};
    Framebuffer::Fit(map.depth, glm::ivec2(layout.texels), Framebuffer::Kind::ShadowMap);
}

void DrawCasters(Gpu& gpu, ShadowMap& map, View view, Pass pass) {
    view.pass = pass;
    view.worldToClip = map.worldToClip;
    view.farClip = INFINITY;
    view.distanceScale *= CasterDistanceScale;
    const DrawQueue queue(view, Shared<Stage>().drawables);
    map.inUse = !queue.Solid().empty();
    if (!map.inUse) return;

    map.depth->AsSurface().Bind();
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, so that a surface does not shade itself.
    glPolygonOffset(1.5f, 2);
    for (const DrawItem& item : queue.Solid()) {
        const Material& look = *item.material;
        const bool cutout = look.blend == Blend::Cutout && look.texture;
        const unsigned features = (cutout ? feature::Cutout : 0u) | (item.bones.empty() ? 0u : feature::Skinned);
        const Program& program = gpu.Use("shadow", features);
        if (cutout) BindTexture(gpu, program, look);
        // Only the sides that the sun sees are needed, but scenery is often open at the back.
        CullBackFaces(item, pass == Pass::MovingShadows && !look.doubleSided, false);
        DrawMesh(gpu, program, item, map.worldToClip * item.pose);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

bool ShadowMap::Covers(const Bounds& box) const {
    if (!inUse) return false;
    // Depth is left out, so the answer can be yes for a box that no shadow reaches.
    const Bounds clip = Transformed(box, worldToClip);
    return clip.min.x < 1 && clip.min.y < 1 && clip.max.x > -1 && clip.max.y > -1;
}

void SunShadows::Update(Gpu& gpu, const View& view, const Sun& light, const GraphicsQuality& quality) {
    const Vec3 sun = Normalized(light.direction);
    const ShadowMode mode = std::min(quality.shadows, light.shadows);
    const bool wanted = mode != ShadowMode::None;
    soft_ = mode == ShadowMode::Soft;

    const int version = Shared<Stage>().sceneryVersion;
    if (!wanted || !quality.Level().sceneryShadows) {
        // This also drops the depth buffer, and its absence forces a redraw once the shadows are
        // wanted again.
        scenery_ = {};
    } else if (!scenery_.depth || sun != scenerySun_ || version != sceneryVersion_ ||
               glm::distance(view.eye.position, scenery_.focus) > SceneryDrift) {
        scenerySun_ = sun;
        sceneryVersion_ = version;
        Place(scenery_, view.eye.position, sun, SceneryLayout);
        DrawCasters(gpu, scenery_, view, Pass::SceneryShadows);
    }

    if (!wanted || !quality.Level().movingShadows || quality.shadowDistance <= 0) {
        moving_ = {};
    } else {
        const Layout layout{MovingTexels[Clamp(quality.shadowResolution, 0, 2)], quality.shadowDistance * 1.15f,
                            MovingHeightRange};
        // The focus lies 0.4 widths ahead, so little is spent behind the eye. A distance of 40
        // gives a width of 46 and a focus 18.4 metres ahead; looking level along an axis, the map
        // spans 4.6 metres behind to 41.4 in front.
        Place(moving_, view.eye.position + view.eye.rotation * WorldForward * (layout.width * 0.4f), sun, layout);
        DrawCasters(gpu, moving_, view, Pass::MovingShadows);
    }

    if (moving_.inUse) moving_.depth->BindTexture(MovingShadowUnit);
    if (scenery_.inUse) scenery_.depth->BindTexture(SceneryShadowUnit);
}

}  // namespace kd
