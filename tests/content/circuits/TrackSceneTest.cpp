#include <set>

#include "content/circuits/TrackScene.h"
#include "content/circuits/scenery/Site.h"
#include "foundation/GameLayers.h"
#include "platform/device/Device.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/scenery/MeshFlipbook.h"
#include "race/GameplayLevel.h"
#include "race/Indicators.h"
#include "race/PodiumHandler.h"
#include "race/SpawnPositionReference.h"
#include "race/TrackPoint.h"
#include "race/WaypointsSystem.h"
#include "race/ai/AIBikeTargetPoint.h"
#include "support/PlayerDataTest.h"

namespace kd::circuits {
namespace {

class TrackSceneTest : public PlayerDataTest, public ::testing::WithParamInterface<TrackNames> {
protected:
    TrackSceneTest() { RegisterTrackScenes(0); }

    /// Returns the centre line as the riders meet it.
    CentreLine Load(TrackDirection direction) {
        Shared<GameplayData>().CurrentTrackDirection = direction;
        Scenes::Load("Track" + std::to_string(int(GetParam())));
        Frames(4);
        return direction == TrackDirection::FORWARD ? circuit.line : circuit.line.Reversed();
    }

    const Circuit& circuit = *Shared<CircuitCatalogue>()[GetParam()];
    const float fence = circuit.FenceOffset();
};

TEST_P(TrackSceneTest, ThereIsGroundFromFenceToFenceAndNoGapInTheFences) {
    const CentreLine line = Load(TrackDirection::FORWARD);
    Physics& physics = Shared<Physics>();
    for (float distance = 0.3f; distance < line.Length(); distance += 1.7f) {
        for (const float offset : {-fence + 0.5f, -8.0f, 0.5f, 8.0f, fence - 0.5f}) {
            const auto ground = physics.Raycast(line.Point(distance, offset, 2), -WorldUp, 4, {Layer::Default});
            ASSERT_TRUE(ground) << distance;
            ASSERT_NEAR(ground->distance, 2, 0.04f) << distance;
            ASSERT_EQ(ground->collider->Object().tag == tags::Road, std::abs(offset) < circuit.RoadEdge()) << distance;
        }
        for (const float side : BothSides) {
            const auto wall = physics.Raycast(line.Point(distance, 0, 0.5f), line.Facing(distance) * WorldRight * side,
                                              30, {layers::Fence});
            ASSERT_TRUE(wall) << distance;
            // A little in front of the hoardings, so that nothing of a bike that backs or slides into it shows through.
            ASSERT_THAT(wall->distance, testing::AllOf(testing::Gt(fence - 0.45f), testing::Lt(fence - 0.1f)))
                << distance;
        }
    }
}

TEST_P(TrackSceneTest, WaypointsGridAndBannersFollowTheRacesDirection) {
    for (const TrackDirection direction : ValuesOf<TrackDirection>()) {
        SCOPED_TRACE(NameOf(direction));
        const CentreLine course = Load(direction);
        const auto placeOf = [&](const SceneObject& object) { return course.Nearest(OnMap(object.Position())); };

        WaypointsSystem& system = *WaypointsSystem::instance;
        system.ResetWaypoints(direction == TrackDirection::BACKWARD, 1);
        EXPECT_EQ(system.finishRaceAtWaypointIndex, system.totalWaypoints - 1);
        float reached = -14;
        std::set<std::string> names;
        for (const Ref<SceneObject>& waypoint : system.LapTrackingPoints) {
            ASSERT_NEAR(placeOf(*waypoint).distance - reached, 16, 0.2f) << waypoint->name;
            ASSERT_GE(waypoint->Get<BoxCollider>().size.x, 2 * fence);
            ASSERT_TRUE(names.insert(waypoint->name).second);
            reached = placeOf(*waypoint).distance;
        }
        EXPECT_NEAR(reached, course.Length() - 2, 0.1f);

        const auto grids = Scenes::FindAll<SpawnPositionReference>();
        ASSERT_EQ(grids.size(), 1u);
        ASSERT_EQ(grids[0]->SpawnReferences.PlayerPositions.size(), 12u);
        EXPECT_GE(grids[0]->CameraCollection.size(), 5u);
        for (const Ref<SceneObject>& slot : grids[0]->SpawnReferences.PlayerPositions) {
            EXPECT_LT(placeOf(*slot).distance, reached);
            EXPECT_GT(glm::dot(slot->Forward(), course.Facing(0) * WorldForward), 0.999f);
            reached = placeOf(*slot).distance;
        }

        for (const Indicators* zone : Scenes::FindAll<Indicators>()) {
            const bool isBanner =
                zone->indicateType == IndicatorType::Left || zone->indicateType == IndicatorType::Right;
            EXPECT_EQ(Shared<Physics>().LayersCollide(zone->Object().layer, layers::Player), isBanner);
            if (!isBanner) continue;
            const float bend = placeOf(zone->Object()).distance + zone->collider->size.z / 2;
            const bool turnsRight = DeltaAngle(course.Heading(bend), course.Heading(bend + 30)) > 0;
            EXPECT_EQ(zone->indicateType == IndicatorType::Right, turnsRight) << bend;
        }
    }
}

/// Points all over the scenery that lies over or under the track, no more than `spacing` apart.
void SampleOverTrack(const Circuit& circuit, std::array<Vec3, 3> corners, float spacing, std::vector<Vec3>& samples) {
    const auto edge = [&](int i) { return glm::distance(corners[i], corners[(i + 1) % 3]); };
    while (edge(0) < edge(1) || edge(0) < edge(2)) std::ranges::rotate(corners, corners.begin() + 1);
    const Vec3 middle = (corners[0] + corners[1]) / 2.0f;
    const float beyondFence = std::abs(circuit.line.Nearest(OnMap(middle)).offset) - circuit.FenceOffset();
    if (beyondFence > edge(0)) return;
    if (edge(0) > spacing) {
        for (const int end : {0, 1}) SampleOverTrack(circuit, {corners[end], middle, corners[2]}, spacing, samples);
    } else if (beyondFence < -1) {
        samples.push_back(middle);
    }
}

TEST_P(TrackSceneTest, NoSceneryStandsInTheWayOfARiderOrACamera) {
    std::vector<Vec3> overhead;
    for (const auto& [key, builder] : BuildScenery(circuit)) {
        const MeshData& mesh = builder.Data();
        std::vector<Vec3> samples;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
            SampleOverTrack(circuit, {corner(0), corner(1), corner(2)}, 5, samples);
        }
        for (const Vec3 point : samples) {
            const float height = point.y - circuit.line.Height(circuit.line.Nearest(OnMap(point)).distance);
            const float ceiling = key.second == Surface::Land ? -0.1f : 0.1f;
            ASSERT_TRUE(height < ceiling || height > 5)
                << "surface " << int(key.second) << " at " << point.x << ", " << point.z;
            if (height > 5) overhead.push_back(point);
        }
    }
    ASSERT_FALSE(overhead.empty());

    for (const TrackDirection direction : ValuesOf<TrackDirection>()) {
        Load(direction);
        std::vector<const SceneObject*> eyes;
        for (const Camera* camera : Scenes::FindAll<Camera>(true)) {
            if (camera->Object().name == "IntroCamera") eyes.push_back(&camera->Object());
        }
        for (const SceneObject* eye : eyes) {
            for (const float ahead : {0, 4, 8, 12}) {
                const Vec3 sight = eye->Position() + eye->Forward() * ahead;
                EXPECT_TRUE(
                    std::ranges::none_of(overhead, [&](Vec3 point) { return glm::distance(point, sight) < 2.5f; }))
                    << sight.x << ", " << sight.z;
            }
        }
        for (const AIBikeTargetPoint* point : Scenes::FindAll<AIBikeTargetPoint>())
            eyes.push_back(point->GetRandomCameraView());
        for (const SceneObject* eye : eyes)
            ASSERT_LT(std::abs(circuit.line.Nearest(OnMap(eye->Position())).offset), fence - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(, TrackSceneTest, ::testing::ValuesIn(ValuesOf<TrackNames>()),
                         [](const auto& info) { return NameOf(info.param); });

using FinishLineTest = PlayerDataTest;

TEST_F(FinishLineTest, TheCelebrationIsArmedOnTheLastLapOnly) {
    Shared<GameplayData>().TotalLaps = 3;
    Scenes::Build([] { BuildTrackScene(Scenes::Active(), TrackNames::SouthKorea); });
    const Collider& volume = Scenes::FindFirst<GameplayLevel>()->FinishLine->Get<BoxCollider>();
    const Vec3 halfway = Scenes::FindObject("FinalLapGate")->Position() + WorldUp;
    for (const int lap : {2, 3}) {
        TrackPoint::LapCompletedByPlayer.Raise(lap);
        RunFor(1);
        EXPECT_FALSE(volume.IsEnabled()) << "the rider is still on the line";

        const auto buildRider = [lap](SceneObject& object) {
            object.layer = layers::Player;
            object.Add<RigidBody>();
            object.Add<SphereCollider>();
            auto& tracker = object.Add<TrackPoint>();
            tracker.SetEnabled(false);
            tracker.isPlayer = true;
            tracker.lapsCompleted = lap;
        };
        SceneObject& rider = Instantiate(buildRider, halfway);
        RunFor(0.2f);
        rider.Destroy();
        EXPECT_EQ(volume.IsEnabled(), lap == 3);
    }
}

TEST_F(FinishLineTest, TheRidersOnThePodiumStandClearOfTheResultPanelsOnEveryScreen) {
    for (const Vec2 screen : {Vec2(960, 720), Vec2(1280, 720), Vec2(1600, 720), Vec2(2400, 1080)}) {
        SCOPED_TRACE(fmt::format("{} by {}", screen.x, screen.y));
        Shared<Device>().screenSize = screen;
        Scenes::Build([] { BuildTrackScene(Scenes::Active(), TrackNames::Italy); });
        const Camera* camera = nullptr;
        for (const Camera* each : Scenes::FindAll<Camera>(true)) {
            if (each->Object().name == "PodiumCamera") camera = each;
        }
        ASSERT_TRUE(camera);
        // As the complete screen lays them out at 1280 by 720: the headline above, the licence card bottom left and
        // the results card right.
        const float units = std::min(screen.x / 1280, screen.y / 720);
        const Rect clear{0, 82 * units, screen.x - 498 * units, screen.y - 307 * units};
        for (const Podium* podium : Scenes::FindAll<Podium>(true)) {
            for (const Ref<SceneObject>& place : podium->bikerPosition) {
                const SceneObject& model = podium->Object();
                const Vec3 top = model.InverseTransformPoint(place->Position());
                // The plinth's foot at its front corners, and the rider's raised hands.
                for (const Vec3 point : {Vec3(top.x - 0.75f, 0, -0.75f), Vec3(top.x + 0.75f, 0, -0.75f),
                                         top + Vec3(-0.4f, 2.1f, 0), top + Vec3(0.4f, 2.1f, 0)}) {
                    const Vec3 seen = camera->WorldToScreen(model.TransformPoint(point));
                    EXPECT_TRUE(clear.Contains(Vec2(seen))) << seen.x << ", " << seen.y;
                }
            }
        }
    }
}

TEST_F(FinishLineTest, TheFlagsAtTheLineFlyInTheWindHighAboveTheRiders) {
    Scenes::Build([] { BuildTrackScene(Scenes::Active(), TrackNames::Italy); });
    const auto flags = Scenes::FindAll<MeshFlipbook>();
    ASSERT_EQ(flags.size(), 2u) << "start and finish";
    const MeshRenderer& renderer = flags[0]->Object().Get<MeshRenderer>();
    std::set<const Mesh*> shown;
    std::vector<float> tips;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        shown.insert(renderer.mesh.get());
        const MeshData& cloth = renderer.mesh->Data();
        float lowest = INFINITY;
        Vec3 tip{INFINITY};  // the free end of the flag on the right
        for (const Vertex& vertex : cloth.vertices) {
            lowest = std::min(lowest, vertex.position.y);
            if (vertex.position.y > 3 && vertex.position.x > 0 && vertex.position.x < tip.x) tip = vertex.position;
        }
        ASSERT_GT(lowest, 0) << "the masts stand on the ground";
        tips.push_back(tip.z);
        for (const Vertex& vertex : cloth.vertices) {
            if (vertex.position.y < 3.5f) {
                ASSERT_LT(std::abs(vertex.position.z), 0.1f) << "only the mast is low";
            }
        }
    }
    EXPECT_GE(shown.size(), 10u);
    EXPECT_GT(std::ranges::max(tips) - std::ranges::min(tips), 0.1f) << "the free end swings";
}

}  // namespace
}  // namespace kd::circuits
