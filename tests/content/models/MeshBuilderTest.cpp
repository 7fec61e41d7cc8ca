/*
 * Checks the mesh builder by the volume its solids enclose and by the state its scopes restore.
 * Each solid is built away from the origin, turned and mirrored, and its signed volume is compared
 * with a known figure, which exposes holes and faces turned inwards.
 */
#include <gtest/gtest.h>

#include "content/models/MeshBuilder.h"

namespace kd {
namespace {

/// Negative for a solid that is inside out, and wrong for one with a hole.
float Volume(const MeshData& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                     &c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0) << "triangle " << i / 3 << " is lit from behind";
        // Adds the signed tetrahedron between the origin and the triangle. For a closed solid the
        // parts outside it cancel, so the origin may lie anywhere.
        volume += glm::dot(a.position, face) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, EverySolidIsClosedAndFacesOutwardAlsoWhenMirrored) {
    const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The volumes follow from the sizes: a cone of radius 1 and height 3 has Pi, an ellipsoid with
    // half axes 1, 2 and 3 has 8 Pi, and `ell` has an area of 3.
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> build;
    } solids[] = {
        {"box", 6,
         [](auto& mesh) {
             mesh.Box(Vec3(1), {1, 2, 3});
         }},
        {"rounded box", 7.38f, [](auto& mesh) { mesh.RoundedBox(Vec3(1), Vec3(2), 0.37f, 6); }},
        {"upright beam", 6,
         [](auto& mesh) {
             mesh.Beam(Vec3(0), {0, 3, 0}, {1, 2});
         }},
        {"cone", Pi,
         [](auto& mesh) {
             mesh.Cone(Vec3(0), {0, -3, 0}, 1, 0, 64);
         }},
        {"ellipsoid", 8 * Pi,
         [](auto& mesh) {
             mesh.Ellipsoid(Vec3(1), {1, 2, 3}, 64, 32);
         }},
        {"bent tube", 0.456f,
         [](auto& mesh) {
             mesh.Tube(SmoothPath({Vec3(0), {5, 0, 5}, {10, 0, 0}}, 16), {0.1f}, 64);
         }},
        {"concave extrusion", 3, [&](auto& mesh) { mesh.Extrude(ell, 0, 1); }},
        {"the same wound the other way", 3,
         [&](auto& mesh) {
             mesh.Extrude({ell.rbegin(), ell.rend()}, 0, 1);
         }},
    };
    for (const auto& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder mesh;
        const auto placed = mesh.At({7, 3, -2}, Euler(20, 30, 40));
        mesh.Mirrored([&] { solid.build(mesh); });
        // Mirroring yields the solid and its image, hence twice the volume. The tolerance is 2
        // percent of that total, which leaves room for round shapes made of flat faces.
        EXPECT_NEAR(Volume(mesh.Data()), 2 * solid.volume, 0.04f * solid.volume);
    }
}

TEST(MeshBuilderTest, AScopeRestoresPlaceColourAndBone) {
    MeshBuilder mesh;
    mesh.Paint(colors::Red);
    {
        const auto placed = mesh.At({0, 5, 0});
        mesh.Paint(colors::Blue).Bind(3).Triangle(Vec3(0), WorldUp, WorldRight);
    }
    // `placed` has gone out of scope, so this triangle, vertices 3 to 5, must be back at height 0,
    // red and on bone 0.
    mesh.Triangle(Vec3(0), WorldUp, WorldRight);

    const MeshData data = mesh.Take();
    ASSERT_EQ(data.skin.size(), 6u);
    EXPECT_EQ(std::tuple(data.vertices[0].position.y, data.vertices[0].color, data.skin[0].bones[0]),
              std::tuple(5.0f, Color32(colors::Blue), 3));
    EXPECT_EQ(std::tuple(data.vertices[3].position.y, data.vertices[3].color, data.skin[3].bones[0]),
              std::tuple(0.0f, Color32(colors::Red), 0));
}

}  // namespace
}  // namespace kd
