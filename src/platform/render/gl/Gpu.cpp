#include "platform/render/gl/Gpu.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <mutex>

#include <GLES2/gl2ext.h>

#include "platform/scene/Run.h"

namespace kd {

namespace {

/// All but one of the eight cores of a phone: the thread that sends what they paint needs little of its own.
constexpr std::size_t MostPainters = 7;
constexpr float Anisotropy = 4;
constexpr float PlainMipBias = -0.4f;
constexpr float SharpMipBias = -1.2f;
/// A software renderer only starts on the pixels when it is told to flush, and then does them on its other threads
/// while this one goes on sending. Telling it every so many draw calls keeps both at work: a sixth off the frame.
/// A real device needs no telling, and a tiled one would pay for it.
constexpr int SoftwareCallsPerFlush = 24;
/// How long a texture that is not resident stays on the device out of sight. Long enough that a picture which is
/// drawn in most frames, but not all, is not painted again and again; painting one again takes a millisecond or two.
constexpr double NonResidentSeconds = 10;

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

const Bitmap& PixelsOf(const Texture& texture) {
    static const Bitmap blank(1, 1);
    return texture.Pixels().pixels.empty() ? blank : texture.Pixels();
}

/// A single white pixel, which leaves the material its colour.
void SendPlain() {
    const Color32 white;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

}  // namespace

/// The mip levels are made here rather than by GL, for which a software renderer compiles a shader for every kind of
/// texture that it meets: most of the first race's load. Those of a new scene are made beside its painting.
struct Gpu::Levels {
    /// The first level, where it differs from the texture's own pixels.
    std::vector<Color32> top;
    /// From half the size down to one pixel.
    std::vector<std::vector<Color32>> smaller;
    /// Why the texture could not be painted, if it could not.
    std::exception_ptr failure;

    /// Paints the texture first, if it has not been.
    explicit Levels(const Texture& texture) {
        try {
            Make(texture);
        } catch (...) {
            *this = Levels();
            failure = std::current_exception();
        }
    }

private:
    Levels() = default;

    void Make(const Texture& texture) {
        const Bitmap& bitmap = PixelsOf(texture);
        if (!texture.Options().mipmaps) return;
        if (std::ranges::any_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 0; })) {
            top = WithoutDarkRims(bitmap.pixels);
        }
        glm::ivec2 size(bitmap.width, bitmap.height);
        while (size != glm::ivec2(1)) {
            const glm::ivec2 half = glm::max(size / 2, 1);
            const std::vector<Color32>& from = smaller.empty() ? (top.empty() ? bitmap.pixels : top) : smaller.back();
            std::vector<Color32> to(std::size_t(half.x) * half.y);
            Halve(from, size, to, half);
            smaller.push_back(std::move(to));
            size = half;
        }
    }
};

namespace {

void Send(const Texture& texture, const Gpu::Levels& levels) {
    const Bitmap& bitmap = PixelsOf(texture);
    glm::ivec2 size(bitmap.width, bitmap.height);
    const auto send = [&](int level, const std::vector<Color32>& pixels) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    };
    send(0, levels.top.empty() ? bitmap.pixels : levels.top);
    for (std::size_t index = 0; index < levels.smaller.size(); ++index) {
        size = glm::max(size / 2, 1);
        send(int(index) + 1, levels.smaller[index]);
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
    const double now = Time::RealNow();
    std::erase_if(textures_, [&](const auto& entry) {
        const auto& [texture, copy] = entry;
        if (copy.original.expired()) return true;
        return texture->IsRepaintable() && now - copy.lastDrawn > NonResidentSeconds;
    });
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
        mesh.ReleaseData();
    }
    glBindVertexArray(copy.geometry.layout);
}

void Gpu::Bind(const Texture& texture) {
    TextureCopy& copy = CopyOf(textures_, texture);
    copy.lastDrawn = Time::RealNow();
    if (texture.IsTarget()) {
        copy.target ? copy.target->BindTexture() : glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        glBindTexture(GL_TEXTURE_2D, copy.name);
        if (copy.version != texture.Version()) Upload(copy, texture, Levels(texture));
    }
    if (std::exchange(copy.filtering, filtering_) != filtering_) ApplyFiltering(texture.Options());
}

void Gpu::Upload(TextureCopy& copy, const Texture& texture, const Levels& levels) {
    if (levels.failure) {
        // Plain rather than the whole picture lost, in this frame and every one after it.
        SendPlain();
        Guarded([&] { std::rethrow_exception(levels.failure); });
    } else {
        Send(texture, levels);
    }
    copy.version = texture.Version();
    copy.lastDrawn = Time::RealNow();
    texture.ReleasePixels();
}

void Gpu::PaintNew(std::vector<const Texture*> textures) {
    std::ranges::sort(textures);
    textures.erase(std::ranges::unique(textures).begin(), textures.end());
    std::erase_if(textures,
                  [this](const Texture* texture) { return !texture || texture->IsTarget() || Holds(*texture); });
    if (textures.empty()) return;

    // The painters hand each texture over as it is done, and this thread sends it, so that few wait at once.
    std::vector<std::optional<Levels>> made(textures.size());
    std::vector<std::size_t> done;
    std::mutex mutex;
    std::condition_variable handedOver;
    std::atomic<std::size_t> next = 0;
    const auto paint = [&] {
        for (std::size_t i = next++; i < textures.size(); i = next++) {
            Levels levels(*textures[i]);
            const std::scoped_lock lock(mutex);
            made[i].emplace(std::move(levels));
            done.push_back(i);
            handedOver.notify_one();
        }
    };
    std::vector<std::future<void>> painters;
    while (painters.size() < std::min(textures.size(), MostPainters))
        painters.push_back(std::async(std::launch::async, paint));

    for (std::size_t sent = 0; sent < textures.size(); ++sent) {
        std::unique_lock lock(mutex);
        handedOver.wait(lock, [&] { return !done.empty(); });
        const std::size_t i = done.back();
        done.pop_back();
        const Levels levels = std::move(*made[i]);
        made[i].reset();
        lock.unlock();

        TextureCopy& copy = CopyOf(textures_, *textures[i]);
        glBindTexture(GL_TEXTURE_2D, copy.name);
        Upload(copy, *textures[i], levels);
    }
    for (auto& painter : painters) painter.get();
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
