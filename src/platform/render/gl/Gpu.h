#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/render/GraphicsQuality.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/gl/Framebuffer.h"
#include "platform/render/gl/Program.h"

namespace kd {

/// Vertices and indices on the device.
struct Geometry {
    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
    GlBuffer skin;

    /// These leave it bound.
    void Upload(const MeshData& data, GLenum usage);
    void Upload(const Overlay& overlay);
};

/// The device's copies of shaders, meshes and textures. Each is made when first used, and dropped after its original;
/// that of a texture that is not resident also when it has not been drawn for a while.
class Gpu {
public:
    struct Levels;

    Gpu();

    void BeginFrame(const GraphicsQuality& quality);
    DrawStats Stats() const { return stats_; }
    /// Added to the mip level of the scene's textures. It stands in for anisotropic filtering where that is too slow.
    float MipBias() const { return mipBias_; }

    const Program& Use(std::string_view shader, unsigned features);
    void Bind(const Mesh& mesh);
    void Bind(const Texture& texture);
    /// Paints those that the device does not have yet side by side, which is most of a new scene's first frame, and
    /// sends them as they are done.
    void PaintNew(std::vector<const Texture*> textures);
    bool Holds(const Texture& texture) const { return textures_.contains(&texture); }
    Framebuffer& TargetOf(const Texture& texture);

    /// Of the bound geometry.
    void DrawTriangles(int firstIndex, int indexCount);
    /// One triangle over the whole surface, for a shader that makes its own corners.
    void DrawFullScreen();

private:
    struct Filtering {
        int mipLimit = 0;
        bool blendLevels = false;
        bool anisotropic = false;

        bool operator==(const Filtering&) const = default;
    };
    struct MeshCopy {
        Lifetime original;
        int version = -1;
        Geometry geometry;
    };
    struct TextureCopy {
        Lifetime original;
        int version = -1;
        GlTexture name;
        std::unique_ptr<Framebuffer> target;
        std::optional<Filtering> filtering;
        double lastDrawn = 0;  // Time::RealNow()
    };

    void Upload(TextureCopy& copy, const Texture& texture, const Levels& levels);
    void ApplyFiltering(const TextureOptions& options) const;
    void Drew();

    std::map<std::pair<std::string_view, unsigned>, Program> programs_;
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    GlVertexArray noVertices_;
    bool canFilterAnisotropically_ = false;
    bool software_ = false;
    int callsSinceFlush_ = 0;
    Filtering filtering_;
    float mipBias_ = 0;
    DrawStats stats_;
};

}  // namespace kd
