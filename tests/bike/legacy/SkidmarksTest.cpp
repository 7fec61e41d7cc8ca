/*
 * Lays a row of skid marks and inspects the mesh built from them. Each call returns an index that
 * is passed to the next, which is how marks join into one ribbon.
 */
#include "bike/legacy/Skidmarks.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using SkidmarksTest = EngineTest;

TEST_F(SkidmarksTest, ATrailIsARibbonThatFacesUpAndForgetsItsOldestMarks) {
    auto& marks = Spawn<Skidmarks>([](Skidmarks& added) {
        added.maxMarks = 4;
        added.Object().Add<MeshRenderer>();
    });
    // A negative strength leaves no mark.
    EXPECT_EQ(marks.AddSkidMark(Vec3(0), WorldUp, -1, Skidmarks::NoMark), Skidmarks::NoMark);
    int last = Skidmarks::NoMark;
    for (int z = 0; z < 6; ++z) last = marks.AddSkidMark(Vec3(0, 0, z), WorldUp, 5, last);
    Frames();

    const Mesh& mesh = *marks.Object().Get<MeshRenderer>().mesh;
    // Six marks at z = 0 to 5 with room for four leave those at 2 to 5.
    EXPECT_LT(glm::distance(mesh.Box().min, Vec3(-0.1375f, 0.02f, 2)), 1e-4f);
    EXPECT_LT(glm::distance(mesh.Box().max, Vec3(0.1375f, 0.02f, 5)), 1e-4f);
    // Four marks have three gaps, each filled by two triangles, or six indices.
    ASSERT_EQ(mesh.Data().indices.size(), 3u * 6);
    const auto corner = [&](int i) { return mesh.Data().vertices[mesh.Data().indices[i]].position; };
    for (int i = 0; i < 18; i += 3) EXPECT_GT(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).y, 0);
}

}  // namespace
}  // namespace kd
