/*
 * Draws a shot as solid items, then the sky, then translucent items, all reading one block of
 * constants that Draw uploads first. For each item, Features picks the shader variant, and
 * ApplyMaterial and CullBackFaces set its state. A mesh then goes through DrawMesh, while quads
 * are ranges of one buffer that Draw has filled beforehand. GL state carries over from step to
 * step, so their order matters.
 */
#include "platform/render/gl/ScenePass.h"

#include <glm/gtc/noise.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/gl/ShotConstants.h"
#include "platform/render/gl/SunShadows.h"

namespace kd {

namespace {

/// A tiling layer of cloud. Red is its thickness; green leaves out the fine detail, and shades the undersides.
Bitmap PaintClouds() {
    constexpr int Size = 256;
    constexpr int Octaves = 5;
    Bitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            float thickness = 0.5f;
            float body = 0;
            for (int octave = 0; octave < Octaves; ++octave) {
                // Octave 0 lays 4 cells across the bitmap and octave 4 lays 64. The same number is
                // the period given to perlin, so column 256 would equal column 0 and the layer
                // tiles without a seam.
                const Vec2 cells(float(4 << octave));
                thickness += glm::perlin(Vec2(x, y) * cells / float(Size), cells) * 0.42f * std::pow(0.52f, octave);
                if (octave == 2) body = thickness;
            }
            bitmap.At(x, y) = Color{thickness, body, 0, 1};
        }
    }
    return bitmap;
}

// The moving map is tested against the item's box, the scenery's by distance alone. Softness is
// added only when one of the maps applies, so that other items keep the plainer variant.
unsigned ShadowFeatures(const SunShadows& shadows, const DrawItem& item) {
    unsigned features = 0;
    if (shadows.Moving().Covers(item.box)) features |= feature::MovingShadows;
    if (shadows.Scenery().inUse && item.distance < SunShadows::SceneryReach) features |= feature::SceneryShadows;
    return features != 0 && shadows.AreSoft() ? features | feature::SoftShadows : features;
}

bool IsLitByLamps(const DrawQueue& queue, const DrawItem& item) {
    // The constants hold just the first MaxLamps lamps, so a fifth must not turn the feature on,
    // however near it is.
    const auto lamps = queue.Lamps().first(std::min(queue.Lamps().size(), ShotConstants::MaxLamps));
    return item.takesLamps && std::ranges::any_of(lamps, [&](const Lamp& lamp) {
               return DistanceTo(item.box, lamp.position) < lamp.range;
           });
}

/// The least shader that draws the item.
unsigned Features(const Shot& shot, const DrawQueue& queue, const DrawItem& item) {
    const Material& look = *item.material;
    unsigned features = GradingFeature(shot.profile);
    if (look.texture) features |= feature::Textured;
    if (look.blend == Blend::Cutout) features |= feature::Cutout;
    if (look.blend == Blend::Alpha || look.blend == Blend::Additive) features |= feature::Translucent;
    if (!item.bones.empty()) features |= feature::Skinned;
    if (look.shading == Shading::Unlit) return features;

    features |= feature::Lit;
    if (look.shading == Shading::Glossy) features |= feature::Glossy;
    if (shot.level.lamps && IsLitByLamps(queue, item)) features |= feature::Lamps;
    if (shot.shadows && look.receiveShadows) features |= ShadowFeatures(*shot.shadows, item);
    return features;
}

void ApplyMaterial(Gpu& gpu, const Program& program, const Material& look) {
    if (look.texture) BindTexture(gpu, program, look);
    glUniform4f(program.color, look.color.r, look.color.g, look.color.b, look.color.a);
    glUniform3f(program.emission, look.emission.r, look.emission.g, look.emission.b);
    glUniform4f(program.finish, look.smoothness, look.reflectivity, look.fog, look.blend == Blend::Additive ? 0 : 1);
    SetCapability(GL_DEPTH_TEST, look.depthTest);
    SetCapability(GL_POLYGON_OFFSET_FILL, look.decalLayer > 0);
    // Negative offsets lessen the depth, so a higher layer wins over the surface it lies on: layer
    // 2 gives a factor of -1 and -8 units.
    glPolygonOffset(-0.5f * float(look.decalLayer), -4 * float(look.decalLayer));
}

}  // namespace

View Shot::ToView() const {
    // Applied after the projection, so it negates y in clip space. That also reverses the winding
    // of triangles, which CullBackFaces makes up for.
    const Mat4 flip = PoseMatrix(Vec3(0), NoRotation, {1, upsideDown ? -1 : 1, 1});
    const Mat4 projection = lens.Projection(float(surface.size.x) / float(surface.size.y));
    return {.eye = eye,
            .worldToClip = flip * projection * glm::inverse(PoseMatrix(eye.position, eye.rotation)),
            .farClip = lens.orthographic ? INFINITY : lens.farClip,
            .layers = layers,
            .distanceScale = level.distanceScale};
}

void ScenePass::Draw(const Shot& shot, const DrawQueue& queue) {
    const bool keep = shot.backdrop == Backdrop::Keep;
    if (keep && queue.Solid().empty() && queue.Translucent().empty()) return;

    const ShotConstants constants(shot, queue, gpu_.MipBias());
    // This also binds the buffer to the general GL_UNIFORM_BUFFER target, which is the one that
    // glBufferData fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, constants_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof constants, &constants, GL_STREAM_DRAW);
    if (!queue.Quads().indices.empty()) quads_.Upload(queue.Quads(), GL_STREAM_DRAW);

    shot.surface.Bind();
    const Color back = shot.backgroundColor;
    glClearColor(back.r * back.a, back.g * back.a, back.b * back.a, back.a);
    // glClear obeys the depth mask, and an earlier Draw left it off; without this line the old
    // depths would stay.
    glDepthMask(GL_TRUE);
    glClear(keep ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);

    glDisable(GL_BLEND);
    DrawItems(shot, queue, queue.Solid());
    glDepthMask(GL_FALSE);
    // An orthographic shot gets no clipToRay to find the sky with, so it keeps the clear colour.
    if (shot.backdrop == Backdrop::Sky && !shot.lens.orthographic) DrawSky(shot);
    glEnable(GL_BLEND);
    DrawItems(shot, queue, queue.Translucent());
}

void ScenePass::DrawItems(const Shot& shot, const DrawQueue& queue, std::span<const DrawItem> items) {
    for (const DrawItem& item : items) {
        if (!item.mesh && item.indexCount == 0) continue;
        const Program& program = gpu_.Use("surface", Features(shot, queue, item));
        ApplyMaterial(gpu_, program, *item.material);
        CullBackFaces(item, !item.material->doubleSided, shot.upsideDown);
        if (item.mesh) {
            // The inverse transpose keeps normals at right angles to their surface under uneven
            // scale: a scale of (2, 1, 1) becomes (0.5, 1, 1).
            const Mat3 normalPose = glm::transpose(glm::inverse(Mat3(item.pose)));
            glUniformMatrix3fv(program.normalPose, 1, GL_FALSE, glm::value_ptr(normalPose));
            DrawMesh(gpu_, program, item, item.pose);
        } else {
            glUniformMatrix4fv(program.pose, 1, GL_FALSE, glm::value_ptr(item.pose));
            glBindVertexArray(quads_.layout);
            gpu_.DrawTriangles(item.firstIndex, item.indexCount);
        }
    }
    // The offset of the last decal would otherwise shift whatever is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ScenePass::DrawSky(const Shot& shot) {
    static const TexturePtr clouds = Texture::Lazy(PaintClouds, {.mipmaps = false});
    const bool cloudy = shot.environment.sky.cloudCover > 0;
    gpu_.Use("sky", GradingFeature(shot.profile) | (cloudy ? feature::Clouds : 0u));
    if (cloudy) gpu_.Bind(*clouds);
    // The last solid material may have turned the test off, and the sky would then cover the solid
    // things.
    glEnable(GL_DEPTH_TEST);
    gpu_.DrawFullScreen();
}

void BindTexture(Gpu& gpu, const Program& program, const Material& material) {
    gpu.Bind(*material.texture);
    glUniform4fv(program.uvTransform, 1, glm::value_ptr(Vec4(material.textureScale, material.textureOffset)));
}

void CullBackFaces(const DrawItem& item, bool cull, bool upsideDown) {
    // A negative determinant means that the pose mirrors the mesh, which reverses its winding. An
    // upside-down view does the same, so the two together cancel out. With neither, front faces
    // are clockwise. For a skinned item the first bone stands for the whole.
    const bool mirrored = glm::determinant(Mat3(item.bones.empty() ? item.pose : item.bones.front())) < 0;
    SetCapability(GL_CULL_FACE, cull);
    glFrontFace(mirrored == upsideDown ? GL_CW : GL_CCW);
}

void DrawMesh(Gpu& gpu, const Program& program, const DrawItem& item, const Mat4& pose) {
    glUniformMatrix4fv(program.pose, 1, GL_FALSE, glm::value_ptr(pose));
    if (!item.bones.empty()) {
        // Three rows of each matrix: the fourth is always the same.
        std::vector<Vec4> rows;
        for (const Mat4& bone : item.bones) {
            // GLM stores columns, so the first three columns of the transpose are the rows wanted:
            // 20 bones make 60 vectors.
            const Mat4 transposed = glm::transpose(bone);
            rows.insert(rows.end(), {transposed[0], transposed[1], transposed[2]});
        }
        glUniform4fv(program.bones, GLsizei(rows.size()), glm::value_ptr(rows.front()));
    }
    gpu.Bind(*item.mesh);
    gpu.DrawTriangles(0, item.mesh->IndexCount());
}

}  // namespace kd
