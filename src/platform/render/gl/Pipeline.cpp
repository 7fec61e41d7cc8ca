/*
 * Draws a frame in a fixed order: the textures that the overlay will read, then the screen's
 * cameras, then the overlay on top. The cameras draw straight to the screen if nothing needs their
 * picture as a whole; otherwise they draw into a framebuffer that is then resolved, smoothed,
 * softened or stretched onto the screen. These framebuffers are kept between frames and remade
 * when their size changes. Grading is done either by the scene's shaders or by the last pass, not
 * by both.
 */
#include "platform/render/gl/Pipeline.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/DebugDraw.h"
#include "platform/render/Drawable.h"
#include "platform/render/Picture.h"
#include "platform/render/Stage.h"
#include "platform/render/gl/ShotConstants.h"

namespace kd {

namespace {

using Kind = Framebuffer::Kind;

constexpr float LeastScale = 0.25f;
constexpr float GreatestScale = 1.5f;
constexpr int BlurRows = 180;
constexpr int PictureOversampling = 2;

// The last environment on the stage wins. Profile, level and shadows keep their defaults unless
// the caller sets them.
Shot ShotOf(const Camera& camera, const Surface& surface) {
    const auto& environments = Shared<Stage>().environments;
    return {.surface = surface,
            .eye = {camera.Object().Position(), camera.Object().Rotation()},
            .lens = camera,
            .layers = camera.layers,
            .backdrop = camera.backdrop,
            .backgroundColor = camera.backgroundColor,
            .environment = environments.empty() ? Environment() : environments.back()->environment};
}

/// The main camera and those that draw over it; what comes before it would not be seen.
std::vector<Camera*> ScreenCameras() {
    std::vector<Camera*> cameras = Shared<Stage>().cameras;
    std::erase_if(cameras, [](const Camera* camera) { return camera->target != nullptr; });
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->order; });
    // With orders -1, 0 and 2 and the main camera at 0, the first is dropped. If the main camera
    // is missing or draws to a texture, find returns the end and the list becomes empty.
    cameras.erase(cameras.begin(), std::ranges::find(cameras, Camera::Main()));
    return cameras;
}

// Nulls and duplicates stay in, as PaintNew drops both.
std::vector<const Texture*> TexturesOf(const DrawQueue& queue) {
    std::vector<const Texture*> textures;
    for (const DrawItem& item : queue.Solid()) textures.push_back(item.material->texture.get());
    for (const DrawItem& item : queue.Translucent()) textures.push_back(item.material->texture.get());
    return textures;
}

/// Readies a pass over the screen that grades what it writes.
const Program& UseGraded(Gpu& gpu, std::string_view shader, const PostProfile& grade, unsigned features = 0) {
    const Program& program = gpu.Use(shader, GradingFeature(grade) | features);
    glUniformMatrix4fv(program.grading, 1, GL_FALSE, glm::value_ptr(Grading(grade)));
    return program;
}

void AddDebugLines(DrawQueue& queue) {
    constexpr float WidthPerMetre = 0.003f;
    const Vec3 eye = queue.Viewpoint().eye.position;
    queue.BeginQuads({.blend = Blend::Alpha, .fog = 0, .depthTest = false}, eye);
    for (const auto& [from, to, color] : Shared<DebugDraw>().Segments()) {
        // The width grows with the distance to the middle of the line, so that it looks about
        // equally thin anywhere: 0.03 at a distance of 10.
        queue.AddStreak(from, to, WidthPerMetre * glm::distance(eye, (from + to) / 2.0f), color);
    }
}

}  // namespace

DrawStats Pipeline::DrawFrame(glm::ivec2 screenSize, const Overlay& overlay) {
    const Surface screen{0, screenSize};
    gpu_.BeginFrame(Shared<GraphicsQuality>());
    // A scissor left on would clip clears and copies too, not just triangles.
    glDisable(GL_SCISSOR_TEST);
    DrawTargets(overlay);
    DrawCameras(screen);
    DrawOverlay(screen, overlay);
    return gpu_.Stats();
}

void Pipeline::DrawTargets(const Overlay& overlay) {
    for (const Overlay::Batch& batch : overlay.Batches()) {
        // A picture is taken once, while a camera's texture is drawn again in each frame that
        // shows it. TargetOf makes the entry before Photograph starts, so a picture that fails
        // also counts as held and is not retried while that entry lasts.
        if (batch.texture && batch.texture->Subject() && !gpu_.Holds(*batch.texture)) {
            Guarded([&] { Photograph(*batch.texture->Subject(), gpu_.TargetOf(*batch.texture)); });
        }
    }
    for (const Camera* camera : Shared<Stage>().cameras) {
        if (!camera->target || std::ranges::count(overlay.Batches(), camera->target, &Overlay::Batch::texture) == 0) {
            continue;
        }
        Shot shot = ShotOf(*camera, gpu_.TargetOf(*camera->target).AsSurface());
        shot.upsideDown = true;
        shot.environment.fog.density = 0;
        scenePass_.Draw(shot, DrawQueue(shot.ToView(), Shared<Stage>().drawables));
    }
}

void Pipeline::Photograph(const Picture& picture, Framebuffer& target) {
    SceneObject& model = Instantiate(picture.model);
    std::vector<Drawable*> parts = model.FindAllInChildren<Drawable>();
    std::erase_if(parts, [](const Drawable* part) { return !part->IsEnabled(); });

    // Drawn at twice the width and height and shrunk by the copy, so four pixels go into each one
    // kept. It also brings the depth buffer, which TargetOf leaves out for a texture with a
    // subject.
    const Framebuffer large(picture.size * PictureOversampling, Kind::ColorAndDepth);
    const Shot shot{.surface = large.AsSurface(),
                    .upsideDown = true,
                    .eye = {picture.eye, LookRotation(picture.lookAt - picture.eye)},
                    .lens = picture.lens,
                    .backdrop = picture.backdrop,
                    .backgroundColor = picture.backgroundColor,
                    .environment = picture.environment,
                    .level = {.distanceScale = 1, .lamps = true}};
    scenePass_.Draw(shot, DrawQueue(shot.ToView(), parts));
    // The screen's cameras are still to come in this frame, and an active model could turn up in
    // their view.
    model.SetActive(false);
    model.Destroy();

    large.AsSurface().CopyTo(target.AsSurface());
    // The smaller levels are made from the bound texture's first one, so this has to follow the
    // copy.
    target.BindTexture();
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Pipeline::DrawCameras(const Surface& screen) {
    const std::vector<Camera*> cameras = ScreenCameras();
    // Without a main camera the screen is cleared to black rather than left with old contents.
    if (cameras.empty()) {
        screen.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }

    const GraphicsQuality& quality = Shared<GraphicsQuality>();
    const auto& volumes = Shared<Stage>().volumes;
    const PostProfile profile = volumes.empty() ? PostProfile() : volumes.back()->profile;
    const float scale = Clamp(quality.resolutionFactor / GraphicsQuality::NativeResolution, LeastScale, GreatestScale);
    // A scale of 0.5 turns 1080 by 2400 into 540 by 1200. At least one pixel is kept each way,
    // since a framebuffer cannot be empty.
    const glm::ivec2 size = glm::max(glm::round(Vec2(screen.size) * scale), 1.0f);
    const bool multisample = quality.antiAliasing > 0;
    // Multisampling has smoothed the edges already, and a blur would hide them, so smoothing and
    // softening meet only for bloom.
    const bool smooth = quality.Level().smoothEdges && !multisample && profile.blur == 0;
    const bool soften = profile.bloom > 0 || profile.blur > 0;

    // Straight to the screen whenever possible: every copy is a pass over all its pixels.
    const bool direct = size == screen.size && !multisample && !smooth && !soften;
    // Frees what the present settings don't use. Smoothing and softening both rule out drawing
    // directly, so scene_ is set wherever it is dereferenced below.
    if (direct) scene_.reset();
    if (!multisample) multisampled_.reset();
    if (!smooth || !soften) smoothed_.reset();
    const Surface scene = direct ? screen : Framebuffer::Fit(scene_, size, Kind::ColorAndDepth).AsSurface();
    // GL resolves multisampled pixels only between equal sizes, so this one matches the scene, and
    // any stretching to the screen is a separate step.
    const Surface first = multisample ? Framebuffer::Fit(multisampled_, size, Kind::Multisampled).AsSurface() : scene;

    // A pass over the screen grades the picture once, where each shader would grade every pixel that it covers.
    const bool gradeAfter = smooth || soften;
    for (const Camera* camera : cameras) DrawCamera(*camera, first, gradeAfter ? PostProfile() : profile);
    if (multisample) first.CopyTo(scene);
    if (soften) {
        // Ungraded here, because Soften grades at the end.
        if (smooth) SmoothEdges(*scene_, Framebuffer::Fit(smoothed_, size, Kind::Color).AsSurface(), {});
        Soften(smooth ? *smoothed_ : *scene_, screen, profile);
    } else if (smooth) {
        SmoothEdges(*scene_, screen, profile);
    } else if (!direct) {
        scene.CopyTo(screen);
    }
}

void Pipeline::DrawCamera(const Camera& camera, const Surface& surface, const PostProfile& profile) {
    const GraphicsQuality& quality = Shared<GraphicsQuality>();
    Shot shot = ShotOf(camera, surface);
    shot.profile = profile;
    shot.level = quality.Level();
    DrawQueue queue(shot.ToView(), Shared<Stage>().drawables);
    // Has to come before the drawing, where Bind would paint the missing textures one after
    // another.
    gpu_.PaintNew(TexturesOf(queue));
    // A camera that keeps what is below it gets neither shadow maps nor debug lines. The maps are
    // shared, so each other camera updates them just before its own drawing.
    if (camera.backdrop != Backdrop::Keep) {
        shadows_.Update(gpu_, queue.Viewpoint(), shot.environment.sun, quality);
        shot.shadows = &shadows_;
        AddDebugLines(queue);
    }
    scenePass_.Draw(shot, queue);
}

void Pipeline::SmoothEdges(const Framebuffer& scene, const Surface& onto, const PostProfile& grade) {
    const Vec2 texel = 1.0f / Vec2(scene.AsSurface().size);
    onto.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    scene.BindTexture();
    const unsigned features = scene.AsSurface().size == onto.size ? 0u : unsigned(feature::Resampled);
    // UseGraded runs as an argument, so its program is already current when the uniform is set.
    glUniform4f(UseGraded(gpu_, "edges", grade, features).parameters, texel.x, texel.y, grade.vignette, 0);
    gpu_.DrawFullScreen();
}

void Pipeline::Soften(const Framebuffer& scene, const Surface& screen, const PostProfile& profile) {
    // Keeps the screen's proportions: 1920 by 1080 gives 320 by 180.
    const glm::ivec2 small(std::max(1, BlurRows * screen.size.x / screen.size.y), BlurRows);
    const Framebuffer& across = Framebuffer::Fit(blurred_[0], small, Kind::Color);
    const Framebuffer& both = Framebuffer::Fit(blurred_[1], small, Kind::Color);
    scene.AsSurface().CopyTo(both.AsSurface());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);

    const auto blur = [&](const Framebuffer& from, const Framebuffer& to, Vec2 axis) {
        to.AsSurface().Bind();
        from.BindTexture();
        glUniform4f(gpu_.Use("blur", 0).parameters, axis.x / float(small.x), axis.y / float(small.y), 0, 0);
        gpu_.DrawFullScreen();
    };
    // Blurs along the rows, then along the columns. Two framebuffers are needed because a texture
    // must not be read while it is drawn to; the result ends up in both.
    blur(both, across, {1, 0});
    blur(across, both, {0, 1});

    screen.Bind();
    scene.BindTexture();
    both.BindTexture(SecondTextureUnit);
    glUniform4f(UseGraded(gpu_, "soften", profile).parameters, profile.bloom, profile.blur, profile.vignette, 0);
    gpu_.DrawFullScreen();
}

void Pipeline::DrawOverlay(const Surface& screen, const Overlay& overlay) {
    screen.Bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    overlayGeometry_.Upload(overlay);
    for (const auto& [texture, clip, firstIndex, indexCount] : overlay.Batches()) {
        unsigned features = 0;
        // A target was drawn by shaders that multiply by alpha themselves, and must not be
        // multiplied again.
        if (texture) features = texture->IsTarget() ? feature::Textured | feature::Premultiplied : feature::Textured;
        // Scale and offset from pixels, counted from the top left, to clip space: on a width of
        // 1080, x = 540 becomes 0, and y = 0 becomes 1.
        glUniform4f(gpu_.Use("overlay", features).parameters, 2.0f / screen.size.x, -2.0f / screen.size.y, -1, 1);
        if (texture) gpu_.Bind(*texture);

        SetCapability(GL_SCISSOR_TEST, clip.has_value());
        if (clip) {
            const glm::ivec2 from = glm::round(clip->Min());
            // Never less than the other corner, as glScissor refuses a negative size.
            const glm::ivec2 to = glm::max(glm::ivec2(glm::round(clip->Max())), from);
            // GL counts from the bottom: on a height of 2400, a clip from 100 to 300 starts at
            // 2100 and is 200 high.
            glScissor(from.x, screen.size.y - to.y, to.x - from.x, to.y - from.y);
        }
        gpu_.DrawTriangles(firstIndex, indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace kd
