#include "platform/render/gl/Gpu.h"

#include <atomic>
#include <cstddef>
#include <future>

#include <GLES2/gl2ext.h>

namespace kd {

namespace {

constexpr std::size_t MostPainters = 4;
constexpr float Anisotropy = 4;
constexpr float PlainMipBias = -0.4f;
constexpr float SharpMipBias = -1.2f;
/// A software renderer only starts on the pixels when it is told to flush, and then does them on its other threads
/// while this one goes on sending. Telling it every so many draw calls keeps both at work: a sixth off the frame.
/// A real device needs no telling, and a tiled one would pay for it.
constexpr int SoftwareCallsPerFlush = 24;

/// As in the shaders.
enum Attribute { PositionAttribute, NormalAttribute, UvAttribute, ColorAttribute, BonesAttribute, WeightsAttribute };

template <class T>
void Fill(GLenum kind, GLuint buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), usage);
}

template <class T>
void Describe(Attribute attribute, int count, GLenum type, std::size_t offset) {
    const bool isShare = attribute == ColorAttribute || attribute == WeightsAttribute;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, isShare, sizeof(T), reinterpret_cast<const void*>(offset));
}

bool Reports(GLenum fact, std::string_view word) {
    const auto* text = reinterpret_cast<const char*>(glGetString(fact));
    return text && std::string_view(text).find(word) != std::string_view::npos;
}

/// The entry of a mesh or texture; a fresh one if the last at its address has gone.
template <class Copies, class Original>
auto& CopyOf(Copies& copies, const Original& original) {
    const auto found = copies.find(&original);
    if (found != copies.end() && !found->second.original.expired()) return found->second;
    copies.erase(&original);
    auto& copy = copies[&original];
    copy.original = original.Life();
    return copy;
}

/// Gives the unpainted pixels the picture's mean colour, or filtering would draw a dark rim round every shape.
std::vector<Color32> WithoutDarkRims(std::vector<Color32> pixels) {
    constexpr std::size_t SampleStep = 13;
    Vec4 sum(0);
    for (std::size_t i = 0; i < pixels.size(); i += SampleStep) {
        const Color color = pixels[i].ToColor();
        sum += Vec4(color.Rgb(), 1) * color.a;
    }
    const Vec3 mean = sum.a > 0 ? Vec3(sum) / sum.a : Vec3(0);
    std::ranges::replace(pixels, Color32(colors::Clear), Color32(Color{mean.r, mean.g, mean.b, 0}));
    return pixels;
}

/// Halves the picture in `from`, into `to`, which may be the same: each pixel becomes the mean of the two by two that
/// it stands for. Of an odd size, the last row or column is left out, as a graphics device does it.
void Halve(const std::vector<Color32>& from, glm::ivec2 size, std::vector<Color32>& to, glm::ivec2 half) {
    const auto at = [&](int x, int y) { return from[std::size_t(std::min(y, size.y - 1)) * size.x + x]; };
    // Each pixel is written after the last reading of its place, so the picture can be halved where it lies.
    for (int y = 0; y < half.y; ++y) {
        for (int x = 0; x < half.x; ++x) {
            const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
            const Color32 corners[] = {at(left, 2 * y), at(right, 2 * y), at(left, 2 * y + 1), at(right, 2 * y + 1)};
            const auto mean = [&](std::uint8_t Color32::*channel) {
                int sum = 2;
                for (const Color32& corner : corners) sum += corner.*channel;
                return std::uint8_t(sum / 4);
            };
            to[std::size_t(y) * half.x + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b),
                                               mean(&Color32::a)};
        }
    }
}

/// The mip levels are made here rather than by GL, for which a software renderer compiles a shader for every kind of
/// texture that it meets: most of the first race's load.
void UploadPixels(const Texture& texture) {
    static const Bitmap blank(1, 1);
    const Bitmap& bitmap = texture.Pixels().pixels.empty() ? blank : texture.Pixels();
    const auto upload = [](int level, glm::ivec2 size, const std::vector<Color32>& pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    };
    glm::ivec2 size(bitmap.width, bitmap.height);
    if (!texture.Options().mipmaps) return upload(0, size, bitmap.pixels);
    const bool hasGaps = std::ranges::any_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 0; });
    const std::vector<Color32> filled = hasGaps ? WithoutDarkRims(bitmap.pixels) : std::vector<Color32>();
    const std::vector<Color32>& top = hasGaps ? filled : bitmap.pixels;
    upload(0, size, top);
    std::vector<Color32> level(std::size_t(std::max(size.x / 2, 1)) * std::max(size.y / 2, 1));
    for (int index = 1; size != glm::ivec2(1); ++index) {
        const glm::ivec2 half = glm::max(size / 2, 1);
        Halve(index == 1 ? top : level, size, level, half);
        size = half;
        upload(index, size, level);
    }
}

}  // namespace

void Geometry::Upload(const MeshData& data, GLenum usage) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, data.indices, usage);
    Fill(GL_ARRAY_BUFFER, vertices, data.vertices, usage);
    Describe<Vertex>(PositionAttribute, 3, GL_FLOAT, offsetof(Vertex, position));
    Describe<Vertex>(NormalAttribute, 3, GL_FLOAT, offsetof(Vertex, normal));
    Describe<Vertex>(UvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    Describe<Vertex>(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    if (data.skin.empty()) return;
    Fill(GL_ARRAY_BUFFER, skin, data.skin, usage);
    Describe<BoneWeights>(BonesAttribute, 4, GL_UNSIGNED_BYTE, offsetof(BoneWeights, bones));
    Describe<BoneWeights>(WeightsAttribute, 4, GL_UNSIGNED_BYTE, offsetof(BoneWeights, weights));
}

void Geometry::Upload(const Overlay& overlay) {
    glBindVertexArray(layout);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, overlay.Indices(), GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, vertices, overlay.Vertices(), GL_STREAM_DRAW);
    Describe<OverlayVertex>(PositionAttribute, 2, GL_FLOAT, offsetof(OverlayVertex, position));
    Describe<OverlayVertex>(UvAttribute, 2, GL_FLOAT, offsetof(OverlayVertex, uv));
    Describe<OverlayVertex>(ColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(OverlayVertex, color));
}

Gpu::Gpu() {
    // In software it doubles the cost of a frame, and together with multisampling it hangs.
    software_ = Reports(GL_RENDERER, "llvmpipe") || Reports(GL_RENDERER, "softpipe");
    canFilterAnisotropically_ = !software_ && Reports(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
    glDisable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    // Every shader multiplies by alpha itself, so that one blend serves both covering and adding.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::BeginFrame(const GraphicsQuality& quality) {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, isOrphan);
    std::erase_if(textures_, isOrphan);
    stats_ = {};
    filtering_ = {.mipLimit = Clamp(quality.textureMipLimit, 0, 2),
                  .blendLevels = quality.Level().blendMipLevels,
                  .anisotropic = quality.anisotropicFiltering && canFilterAnisotropically_};
    mipBias_ = quality.anisotropicFiltering && !canFilterAnisotropically_ ? SharpMipBias : PlainMipBias;
}

const Program& Gpu::Use(std::string_view shader, unsigned features) {
    const Program& program = programs_.try_emplace({shader, features}, shader, features).first->second;
    program.Use();
    return program;
}

void Gpu::Bind(const Mesh& mesh) {
    MeshCopy& copy = CopyOf(meshes_, mesh);
    if (std::exchange(copy.version, mesh.Version()) != mesh.Version()) {
        copy.geometry.Upload(mesh.Data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(copy.geometry.layout);
}

void Gpu::Bind(const Texture& texture) {
    TextureCopy& copy = CopyOf(textures_, texture);
    if (texture.IsTarget()) {
        copy.target ? copy.target->BindTexture() : glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        if (std::exchange(copy.version, texture.Version()) != texture.Version()) {
            UploadPixels(texture);
            texture.ReleasePixels();
        }
    }
    if (std::exchange(copy.filtering, filtering_) != filtering_) ApplyFiltering(texture.Options());
}

void Gpu::PaintNew(std::vector<const Texture*> textures) const {
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    std::erase_if(textures, [this](const Texture* texture) { return !texture || Holds(*texture); });

    std::atomic<std::size_t> next = 0;
    const auto paint = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) textures[i]->Pixels();
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(textures.size(), MostPainters))
        others.push_back(std::async(std::launch::async, paint));
    paint();
    for (auto& other : others) other.get();
}

void Gpu::ApplyFiltering(const TextureOptions& options) const {
    const bool blendLevels = filtering_.blendLevels || !options.reducible;
    const GLint mipFilter = blendLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    SetSampling(options.mipmaps ? mipFilter : GL_LINEAR, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (!options.mipmaps || !options.reducible) return;
    // The least level of detail, not the base level: a texture of a few pixels may have no level so small.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, filtering_.mipLimit > 0 ? float(filtering_.mipLimit) : -1000);
    if (canFilterAnisotropically_) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, filtering_.anisotropic ? Anisotropy : 1);
    }
}

Framebuffer& Gpu::TargetOf(const Texture& texture) {
    TextureCopy& copy = CopyOf(textures_, texture);
    if (!copy.target) copy.filtering.reset();
    const auto kind = texture.Subject() ? Framebuffer::Kind::Color : Framebuffer::Kind::ColorAndDepth;
    return Framebuffer::Fit(copy.target, texture.Size(), kind);
}

void Gpu::DrawTriangles(int firstIndex, int indexCount) {
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset);
    ++stats_.drawCalls;
    stats_.triangles += indexCount / 3;
    Drew();
}

void Gpu::DrawFullScreen() {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
    Drew();
}

void Gpu::Drew() {
    if (software_ && ++callsSinceFlush_ == SoftwareCallsPerFlush) {
        callsSinceFlush_ = 0;
        glFlush();
    }
}

}  // namespace kd
