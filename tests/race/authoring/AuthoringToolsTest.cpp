/*
 * Runs the track layout tools on a small chain of points and checks the names, positions, colours
 * and debug lines they leave. The same eight points are children of a WaypointsSystem and entries
 * of a BikeTargetHandler, so tools for either work on shared objects. Several tools build on the
 * result of an earlier one, so the calls in a test cannot be reordered freely. The last test needs
 * no track and checks the speeds that a bike pool hands out.
 */
#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"
#include "race/authoring/AIBikesPool.h"
#include "race/authoring/IconManager.h"
#include "race/authoring/TargetPointTools.h"
#include "race/authoring/WaypointTools.h"
#include "support/BikeTest.h"

namespace kd::authoring {
namespace {

/// A chain that runs straight, then bears right, then left, and straight again.
class AuthoringToolsTest : public BikeTest {
protected:
    AuthoringToolsTest() {
        Shared<DebugDraw>().enabled = true;
        // The exchange hands out the old z and stores the next, so the points lie at z 0, 40, 80
        // and so on up to 280. Only the points with index 2 and 7 are moved out to x 20.
        for (float z = 0; const float x : {0, 0, 20, 0, 0, 0, 0, 20}) {
            SceneObject& point = AddTargetPoint("Point", {x, 0, std::exchange(z, z + 40)}, 0);
            point.SetParent(&route.Object());
            track.TargetPoints.emplace_back(point.Get<AIBikeTargetPoint>());
            ResetGameobjects(*track.TargetPoints.back());
        }
        // Runs after all the points have become children, so the route can take in the whole
        // chain.
        route.ResetWaypoints(false, 1);
    }

    AIBikeTargetPoint& Point(int index) { return *track.TargetPoints.at(index); }
    // Joins the names of all green cubes, so a second green marker spoils the comparison as surely
    // as a wrong one. No green marker gives an empty string.
    std::string GreenMarkers(int index) {
        std::string names;
        for (const auto* cube : Point(index).Object().FindAllInChildren<MeshRenderer>()) {
            if (cube->material->color == colors::Green) names += cube->Object().name;
        }
        return names;
    }

    WaypointsSystem& route = Spawn<WaypointsSystem>();
    BikeTargetHandler& track = Spawn<BikeTargetHandler>();
};

TEST_F(AuthoringToolsTest, WaypointsAreAimedTurnedRenamedReorderedAndDrawn) {
    LookAtTarget(route);
    InverseRotation(route);
    // Point 1 is at (0, 0, 40) and the next at (20, 0, 80). Aiming gives the direction (20, 0,
    // 40), and the inversion turns it round.
    EXPECT_LT(Angle(Point(1).Object().Forward(), Vec3(-20, 0, -40)), 0.1f);

    RenameList(route);
    ReOrderPoints(route, route.Object());
    // Renaming follows the old order and reordering then reverses the children, so the last name
    // comes first.
    EXPECT_EQ(route.Object().Child(0).name, "WayPoint7");
    EXPECT_EQ(route.Object().Child(7).name, "WayPoint0");

    route.opponentTrackingPoints = {route.Object().AddChild("Line", {5, 0, 5})};
    ReplacePoints(route);
    DrawGizmos(route);
    // Eight points in an open chain give seven segments. The assertion stops the test before
    // front() could be called on an empty list.
    ASSERT_EQ(Shared<DebugDraw>().Segments().size(), 7u);
    EXPECT_EQ(Shared<DebugDraw>().Segments().front().from, Vec3(5, 0, 5));
}

TEST_F(AuthoringToolsTest, EachTargetPointButTheLastFiveShowsItsTurnAndShiftsTowardsIt) {
    CalculateAngles(track);
    EXPECT_EQ(GreenMarkers(0), "centerPoint");
    EXPECT_EQ(GreenMarkers(1), "rightPoint");
    EXPECT_EQ(GreenMarkers(2), "leftPoint");
    // Point 3 is the first of the last five, so it gets no green marker, and below it keeps its x
    // of 0.
    EXPECT_EQ(GreenMarkers(3), "");
    // Still holds the result for point 2, the last one that was judged.
    EXPECT_EQ(track.angle_direction, "left");
    // Points 1 and 2 move 1.25 towards their turns: 0 becomes 1.25 on the right bend and 20
    // becomes 18.75 on the left one.
    for (int i = 0; const float x : {0.0f, 1.25f, 18.75f, 0.0f}) EXPECT_FLOAT_EQ(Point(i++).Object().Position().x, x);
}

TEST_F(AuthoringToolsTest, MarkersArrowsAndCameraSpotsAreRebuiltWithoutLeftovers) {
    AIBikeTargetPoint& point = Point(0);
    SpawnArrowsFromResources(track);
    AssignArrows(track);
    EXPECT_EQ(point.arrowPointer->Object().Position(), Vec3(0, 0, 5));
    DestroyArrows(track);
    EXPECT_EQ(point.centerPoint->ChildCount(), 0);

    DestroyObjects(point);
    // Two rounds must leave the same five children as one would, so each rebuild replaces the
    // earlier objects.
    for (int i = 0; i < 2; ++i) {
        ResetGameobjects(point);
        SpawnCornerCameraViews(track);
    }
    EXPECT_EQ(point.Object().ChildCount(), 5);
    EXPECT_EQ(point.leftPoint->Position(), Vec3(-20, 0, 0));
    EXPECT_EQ(point.rightPointCameraView->Position(), Vec3(30, 5, 0));

    DisableMeshRenderers(track);
    EXPECT_FALSE(point.leftPoint->Get<MeshRenderer>().IsEnabled());
    DrawGizmos(point, true);
    EXPECT_EQ(Shared<DebugDraw>().Segments().at(11).color, colors::Yellow);
}

TEST_F(AuthoringToolsTest, ThePoolMakesEveryOtherBikeALittleSlowerThanTheFirst) {
    BikeControl &first = ComputerBike(), &second = ComputerBike({5, 0, 0});
    first.SetSpeedCap(222);
    // The first bike keeps its cap of 222 and the second gets 1 less.
    AIBikesPool{.bikePrefabs = {first.Object(), second.Object()}}.GenerateRegression();
    EXPECT_EQ(first.maxSpeed, 222);
    EXPECT_EQ(second.maxSpeed, 221);
}

}  // namespace
}  // namespace kd::authoring
