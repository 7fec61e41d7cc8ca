#pragma once

#include <functional>
#include <vector>

#include "platform/render/MeshData.h"

namespace kd {

/// A line through space, or a closed ring of a loft.
using Path = std::vector<Vec3>;

/// A smooth curve through `points`, with `steps` pieces from each to the next.
Path SmoothPath(const Path& points, int steps, bool closed = false);

/// Makes a mesh out of shapes. Each is placed by the current transform, takes the current colour, and faces outward.
class MeshBuilder {
public:
    enum class Shading { Smooth, Flat };

    /// Puts the transform, the colour and the bone back as they were when it goes out of scope.
    class [[nodiscard]] Scope;

    /// `const auto placed = mesh.At(position, rotation);` places what follows, within the current transform.
    Scope At(Vec3 position, Quat rotation = NoRotation, Vec3 scale = Vec3(1));
    Scope At(const Mat4& transform);
    /// Runs `build` twice: as it is, and mirrored from right to left.
    void Mirrored(const std::function<void()>& build);

    MeshBuilder& Paint(Color color);
    /// Squeezes the texture coordinates of what follows, 0..1 on each shape, into a part of an atlas.
    MeshBuilder& MapTo(Rect region);
    /// Binds what follows to a bone, which makes this a skinned mesh.
    MeshBuilder& Bind(int bone);

    void Triangle(Vec3 a, Vec3 b, Vec3 c);
    /// Clockwise as seen from its front, from the texture's top left. The texture repeats `tiles` times.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 tiles = Vec2(1));
    /// A flat polygon with no holes, clockwise as seen from its front. It may be concave.
    void Polygon(const Path& outline);
    void Disc(Vec3 center, Vec3 normal, float radius, int sides = 12);

    void Box(Vec3 center, Vec3 size);
    void RoundedBox(Vec3 center, Vec3 size, float radius, int steps = 2);
    /// A box from one point to another; `section` is its width and height.
    void Beam(Vec3 from, Vec3 to, Vec2 section);
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides = 10);
    /// Closed at each end whose radius is not zero.
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 10);
    void Ellipsoid(Vec3 center, Vec3 radii, int sides = 10, int rings = 6);
    /// `radii` has one value for the whole tube, or one for each point. The ends are closed.
    void Tube(const Path& path, const std::vector<float>& radii, int sides = 8);
    /// Turns a profile of (radius, height) about the y axis. A profile that runs upward faces outward.
    void Lathe(const std::vector<Vec2>& profile, int sides = 12, Shading shading = Shading::Smooth);
    /// Pushes an outline in x and y, of either winding, along z.
    void Extrude(const std::vector<Vec2>& outline, float fromZ, float toZ, Shading shading = Shading::Flat);
    /// A closed skin over rings of equally many points, of either winding. u runs around and v along.
    void Loft(const std::vector<Path>& rings, Shading shading = Shading::Smooth, bool capped = true);
    /// An open sheet that faces the viewer who sees each row run to the right and the rows follow downward.
    void Sheet(const std::vector<Path>& rows, Shading shading = Shading::Smooth);

    /// Adds a finished mesh under the current transform, with its own colours and texture coordinates.
    void Append(const MeshData& other);

    /// Marks a place for Edit and AddBackFaces.
    struct Mark {
        std::size_t vertex = 0;
        std::size_t index = 0;
    };
    Mark Here() const { return {mesh_.vertices.size(), mesh_.indices.size()}; }
    /// Visits the vertices made since the mark, as they were placed: for gradients and projected textures.
    void Edit(Mark since, const std::function<void(Vertex&)>& edit);
    void EditSkin(Mark since, const std::function<BoneWeights(const Vertex&)>& weigh);
    /// Makes what was built since the mark visible from behind as well.
    void AddBackFaces(Mark since);

    bool IsEmpty() const { return mesh_.indices.empty(); }
    int TriangleCount() const { return int(mesh_.indices.size() / 3); }
    const MeshData& Data() const { return mesh_; }
    /// Hands over the mesh and leaves the builder empty.
    MeshData Take();

private:
    struct State {
        Mat4 transform{1};
        Mat3 normalTransform{1};
        bool mirrored = false;
        Color32 color;
        Rect region{0, 0, 1, 1};
        int bone = -1;
    };

    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void TurnInsideOut(Mark since);
    void FlatQuad(const std::array<Vec3, 4>& corners, Rect uv);
    void Grid(const std::vector<Path>& rows, bool closed, Shading shading);

    MeshData mesh_;
    State state_;
};

class MeshBuilder::Scope {
public:
    Scope(MeshBuilder& builder, const State& saved) : builder_(builder), saved_(saved) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { builder_.state_ = saved_; }

private:
    MeshBuilder& builder_;
    State saved_;
};

}  // namespace kd
