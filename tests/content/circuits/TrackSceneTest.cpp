/*
 * Builds circuits and probes them with rays, sampled points and simulated frames: ground and
 * fences, the order of waypoints and grid slots, room for riders and cameras, the finish line,
 * podium, marshal posts and flags. The parameterised tests run once per circuit, load its scene
 * for one direction or both, and measure places as distance along the centre line and offset from
 * it. Two of them also take the scenery straight from its builders as triangles, to sample it or
 * to search it for the nearest solid.
 */
#include <set>

#include "content/circuits/TrackScene.h"
#include "content/circuits/scenery/Signs.h"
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
        // The scene's name carries the circuit but not the direction, so the direction has to be
        // set before the load.
        Shared<GameplayData>().CurrentTrackDirection = direction;
        Scenes::Load("Track" + std::to_string(int(GetParam())));
        Frames(4);
        return direction == TrackDirection::FORWARD ? circuit.line : circuit.line.Reversed();
    }

    const Circuit& circuit = *Shared<CircuitCatalogue>()[GetParam()];
    // Initialised from `circuit`, so it must stay declared after it.
    const float fence = circuit.FenceOffset();
};

TEST_P(TrackSceneTest, ThereIsGroundFromFenceToFenceAndNoGapInTheFences) {
    const CentreLine line = Load(TrackDirection::FORWARD);
    Physics& physics = Shared<Physics>();
    for (float distance = 0.3f; distance < line.Length(); distance += 1.7f) {
        for (const float offset : {-fence + 0.5f, -8.0f, 0.5f, 8.0f, fence - 0.5f}) {
            // The ray starts 2 above the line's height and may run 4, so flush ground is met at 2,
            // and a surface up to 2 too low is still hit and reported by its distance instead of
            // as a hole.
            const auto ground = physics.Raycast(line.Point(distance, offset, 2), -WorldUp, 4, {Layer::Default});
            ASSERT_TRUE(ground) << distance;
            ASSERT_NEAR(ground->distance, 2, 0.04f) << distance;
            // Compares two truths: ground tagged as road must be met inside the road's edge, and
            // must not be met outside it.
            ASSERT_EQ(ground->collider->Object().tag == tags::Road, std::abs(offset) < circuit.RoadEdge()) << distance;
        }
        for (const float side : BothSides) {
            // The ray leaves from the centre line at a right angle to it, so its length can be
            // compared directly with `fence`.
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
        // Starting at -14 puts the first waypoint at 2, and the next at 18 and 34. The last has to
        // lie 2 before the end of the course, so the spacing also closes across the start line.
        float reached = -14;
        std::set<std::string> names;
        for (const Ref<SceneObject>& waypoint : system.LapTrackingPoints) {
            ASSERT_NEAR(placeOf(*waypoint).distance - reached, 16, 0.2f) << waypoint->name;
            // A gate narrower than the track would let a rider pass beside it without being
            // counted.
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
            // `reached` still holds the last waypoint's distance, about the course length less 2,
            // so the first slot must lie behind that waypoint and each further slot behind the one
            // before it.
            EXPECT_LT(placeOf(*slot).distance, reached);
            // For unit vectors 0.999 allows a slot to be turned by about 2.6 degrees from the
            // course at the start.
            EXPECT_GT(glm::dot(slot->Forward(), course.Facing(0) * WorldForward), 0.999f);
            reached = placeOf(*slot).distance;
        }

        for (const Indicators* zone : Scenes::FindAll<Indicators>()) {
            const bool isBanner =
                zone->indicateType == IndicatorType::Left || zone->indicateType == IndicatorType::Right;
            // Left and right banners must be on a layer that meets the player; zones of other
            // kinds must not be, and have no bend to compare.
            EXPECT_EQ(Shared<Physics>().LayersCollide(zone->Object().layer, layers::Player), isBanner);
            if (!isBanner) continue;
            // The bend is taken to begin at the far edge of the zone. A zone centred at 100 and 20
            // deep gives 110, and the headings at 110 and 140 are compared; a positive difference
            // is a turn to the right.
            const float bend = placeOf(zone->Object()).distance + zone->collider->size.z / 2;
            const bool turnsRight = DeltaAngle(course.Heading(bend), course.Heading(bend + 30)) > 0;
            EXPECT_EQ(zone->indicateType == IndicatorType::Right, turnsRight) << bend;
        }
    }
}

/// Points all over the scenery that lies over or under the track, no more than `spacing` apart.
void SampleOverTrack(const Circuit& circuit, std::array<Vec3, 3> corners, float spacing, std::vector<Vec3>& samples) {
    // `edge(i)` runs from corner i to the next one. The rotation below brings the longest edge
    // between corners 0 and 1, so it is the longest that gets halved and the pieces do not shrink
    // to slivers. Equal edges end the loop because the comparisons are strict.
    const auto edge = [&](int i) { return glm::distance(corners[i], corners[(i + 1) % 3]); };
    while (edge(0) < edge(1) || edge(0) < edge(2)) std::ranges::rotate(corners, corners.begin() + 1);
    const Vec3 middle = (corners[0] + corners[1]) / 2.0f;
    // Negative when the middle lies between the fences, positive outside them; the sign of the
    // offset itself is dropped, so both sides of the track are treated alike.
    const float beyondFence = std::abs(circuit.line.Nearest(OnMap(middle)).offset) - circuit.FenceOffset();
    // No point of a triangle is further from the middle of its longest edge than that edge is
    // long. With a longest edge of 12 and a middle 15 beyond the fence, the triangle cannot reach
    // the track and need not be split.
    if (beyondFence > edge(0)) return;
    if (edge(0) > spacing) {
        // The halves share the new edge from the middle to the third corner, so together they
        // cover the triangle. Each call sorts its edges afresh, and the splitting ends once the
        // longest is within `spacing`.
        for (const int end : {0, 1}) SampleOverTrack(circuit, {corners[end], middle, corners[2]}, spacing, samples);
    } else if (beyondFence < -1) {
        // Pieces whose middle is less than 1 inside the fence are left out, so the fence itself
        // and what leans slightly over it are not taken for an obstacle.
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
            // Land has to stay at least 0.1 below the track's height, while other surfaces may
            // rise to just under 0.1 above it. A point at 0.05 therefore passes as asphalt and
            // fails as land. Anything between that and 5 would be in a rider's way.
            const float ceiling = key.second == Surface::Land ? -0.1f : 0.1f;
            ASSERT_TRUE(height < ceiling || height > 5)
                << "surface " << int(key.second) << " at " << point.x << ", " << point.z;
            if (height > 5) overhead.push_back(point);
        }
    }
    // Without a sample overhead, the camera check below would pass without having compared
    // anything.
    ASSERT_FALSE(overhead.empty());

    for (const TrackDirection direction : ValuesOf<TrackDirection>()) {
        Load(direction);
        std::vector<const SceneObject*> eyes;
        for (const Camera* camera : Scenes::FindAll<Camera>(true)) {
            if (camera->Object().name == "IntroCamera") eyes.push_back(&camera->Object());
        }
        for (const SceneObject* eye : eyes) {
            // Tries the eye itself and places 4, 8 and 12 ahead of it, so scenery hanging in front
            // of the lens is found as well as scenery around it.
            for (const float ahead : {0, 4, 8, 12}) {
                const Vec3 sight = eye->Position() + eye->Forward() * ahead;
                EXPECT_TRUE(
                    std::ranges::none_of(overhead, [&](Vec3 point) { return glm::distance(point, sight) < 2.5f; }))
                    << sight.x << ", " << sight.z;
            }
        }
        // The trackside views join the list after the overhead check, so they are held to the last
        // rule alone: at least 2 inside the fence.
        for (const AIBikeTargetPoint* point : Scenes::FindAll<AIBikeTargetPoint>())
            eyes.push_back(point->GetRandomCameraView());
        for (const SceneObject* eye : eyes)
            ASSERT_LT(std::abs(circuit.line.Nearest(OnMap(eye->Position())).offset), fence - 2);
    }
}

/// The nearest point of a triangle, by the regions of its corners and edges.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    // `d1`, `d3` and `d5` measure the point along `ab` as seen from a, b and c; `d2`, `d4` and
    // `d6` do the same along `ac`. Their signs tell which region the point is in. Corners are
    // tried first, then edges, and what remains lies over the face, so the order of the returns
    // matters.
    const Vec3 ab = b - a, ac = c - a;
    const float d1 = glm::dot(ab, p - a), d2 = glm::dot(ac, p - a);
    if (d1 <= 0 && d2 <= 0) return a;
    const float d3 = glm::dot(ab, p - b), d4 = glm::dot(ac, p - b);
    // With a at the origin, b at (1, 0, 0), c at (0, 0, 1) and the point at (2, 0, 0), `d3` is 1
    // and `d4` is 0, so the answer is b.
    if (d3 >= 0 && d4 <= d3) return b;
    const float d5 = glm::dot(ab, p - c), d6 = glm::dot(ac, p - c);
    if (d6 >= 0 && d5 <= d6) return c;
    // In proportion, these are the weights of c, b and a for the point's projection on the plane.
    // One that is not positive puts the projection on or beyond the edge opposite that corner.
    const float vc = d1 * d4 - d3 * d2, vb = d5 * d2 - d1 * d6, va = d3 * d6 - d5 * d4;
    // In the same triangle the point (0.5, 0, -1) has `d1` 0.5, `d3` -0.5 and `vc` -1. The share
    // along `ab` is 0.5 / (0.5 + 0.5), which gives (0.5, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    if (va <= 0 && d4 >= d3 && d5 >= d6) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Dividing by the sum makes the three weights add up to 1; a's own share is implied by
    // starting from a.
    return a + ab * (vb / (va + vb + vc)) + ac * (vc / (va + vb + vc));
}

/// Everything around the track that a camera can be inside: all but the ground, the water and the glow of lamps.
class SolidScenery {
public:
    explicit SolidScenery(const Circuit& circuit) {
        constexpr std::array Open{Surface::Asphalt, Surface::Grass, Surface::Gravel, Surface::Land,
                                  Surface::Slopes,  Surface::Water, Surface::Rubber, Surface::Halo};
        for (const auto& [key, builder] : BuildScenery(circuit)) {
            // The identity pose leaves the corners where they are, because the builders already
            // work in the circuit's coordinates.
            if (std::ranges::find(Open, key.second) == Open.end()) Add(builder.Data(), Mat4(1));
        }
    }

    // Files a triangle under each cell that its bounding box, widened by `Reach`, touches.
    // `Nearest` can then read the single cell of its point and still find whatever lies within
    // `Reach`. The price is that a triangle may be stored several times. Height plays no part in
    // the filing; the distance test deals with it.
    void Add(const MeshData& mesh, const Mat4& pose) {
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            std::array<Vec3, 3> triangle;
            // The fourth component of 1 makes the pose's translation count.
            for (int n = 0; n < 3; ++n) triangle[n] = Vec3(pose * Vec4(mesh.vertices[mesh.indices[i + n]].position, 1));
            const Vec3 low = glm::min(triangle[0], glm::min(triangle[1], triangle[2]));
            const Vec3 high = glm::max(triangle[0], glm::max(triangle[1], triangle[2]));
            // A triangle from x 3 to 5 is widened to 1.5 to 6.5 and so goes into cells 0 and 1.
            for (int x = CellOf(low.x - Reach); x <= CellOf(high.x + Reach); ++x) {
                for (int z = CellOf(low.z - Reach); z <= CellOf(high.z + Reach); ++z)
                    cells_[{x, z}].push_back(triangle);
            }
        }
    }

    /// To the nearest solid within `Reach` of the point, else `Reach`; and where that solid is.
    std::pair<float, Vec3> Nearest(Vec3 point) const {
        std::pair<float, Vec3> nearest{Reach, point};
        const auto found = cells_.find({CellOf(point.x), CellOf(point.z)});
        if (found == cells_.end()) return nearest;
        for (const auto& [a, b, c] : found->second) {
            const Vec3 on = NearestOnTriangle(point, a, b, c);
            if (const float distance = glm::distance(point, on); distance < nearest.first) nearest = {distance, on};
        }
        return nearest;
    }

    // Open air is reported as exactly this distance, so a clearance asked of `Nearest` must not
    // exceed it. The largest asked below is 1.
    static constexpr float Reach = 1.5f;

private:
    static constexpr float CellSize = 4;
    // Rounding down keeps the cells equal in size across zero: -1 falls in cell -1, where a plain
    // cast would put it in cell 0 together with 1.
    static int CellOf(float coordinate) { return int(std::floor(coordinate / CellSize)); }

    // Keyed by the cell's x and z. Cells without a triangle have no entry, which `Nearest` takes
    // as open air.
    std::map<std::pair<int, int>, std::vector<std::array<Vec3, 3>>> cells_;
};

// The chase and the crash camera slide along the fences a little in front of them, and stay within about 3 m of the
// road; the other cameras stand still or glide, and are looked at wherever they go.
TEST_P(TrackSceneTest, NoCameraCanBeInsideTheScenery) {
    constexpr float NearClip = 0.3f, FenceRoom = 0.5f, RoomHeight = 3.5f;
    SolidScenery scenery(circuit);
    const CentreLine& line = circuit.line;
    // Reports a failure both along the track and in world coordinates, and returns whether the
    // place was clear so that a long sweep can stop.
    const auto expectClear = [&](std::string_view camera, Vec3 eye, float clearance) {
        const auto [distance, solid] = scenery.Nearest(eye);
        const RoadPlace place = line.Nearest(OnMap(eye));
        EXPECT_GE(distance, clearance) << camera << " at " << place.distance << " m, " << place.offset << " m aside, "
                                       << eye.y - line.Height(place.distance) << " m up (" << eye.x << ", " << eye.y
                                       << ", " << eye.z << "), the solid at " << solid.x << ", " << solid.y << ", "
                                       << solid.z;
        return distance >= clearance;
    };

    for (const TrackDirection direction : ValuesOf<TrackDirection>()) {
        SCOPED_TRACE(NameOf(direction));
        Load(direction);
        // What belongs to this direction: the flags at the lines, the banners, the pads.
        for (const MeshRenderer* prop : Scenes::FindAll<MeshRenderer>()) {
            // Props are added in the pose they have at this moment. They stay in `scenery`, so the
            // second direction and the sweep at the end meet the props of both directions. What is
            // drawn for the map is not in a camera's way.
            if (prop->Object().layer != layers::MiniMap) scenery.Add(prop->mesh->Data(), prop->Object().WorldMatrix());
        }
        for (const AIBikeTargetPoint* point : Scenes::FindAll<AIBikeTargetPoint>()) {
            // Both views of each point are tried, so the result does not hang on which one is
            // picked at random.
            for (const SceneObject* eye : {point->leftPointCameraView.Get(), point->rightPointCameraView.Get()})
                expectClear("a trackside camera", eye->Position(), 1);
        }
        std::vector<SceneObject*> intro;
        for (Camera* camera : Scenes::FindAll<Camera>(true)) {
            SceneObject& object = camera->Object();
            if (object.name == "PodiumCamera") expectClear(object.name, object.Position(), 1);
            if (object.name == "IntroCamera") intro.push_back(&object);
        }
        ASSERT_GE(intro.size(), 10u);
        // Each shot glides for as long as it is shown, and a little more.
        GameStateController::Instance->ChangeGameState(GameState::CUTSCENE);
        // The shots are switched on together, so one run of 240 frames covers them. They are
        // looked at on every tenth frame from 0 to 230, which makes 24 places each.
        for (SceneObject* shot : intro) shot->SetActive(true);
        for (int frame = 0; frame < 4 * 60; frame += 10) {
            for (const SceneObject* shot : intro) expectClear("an intro camera", shot->Position(), 1);
            Frames(10);
        }
    }

    // The room between the fences, a metre apart each way.
    for (float distance = 0; distance < line.Length(); distance += 1) {
        for (float offset = -fence + FenceRoom; offset <= fence - FenceRoom; offset += 1) {
            for (const float height : {0.5f, 1.5f, 2.5f, RoomHeight}) {
                // Neighbouring places would mostly fail for the same reason, so the first failure
                // ends the test.
                if (!expectClear("the chase", line.Point(distance, offset, height), NearClip)) return;
            }
        }
        // Steps of a metre may miss the far limit: with `fence` at 10.2 they run from -9.7 to 9.3
        // and never try 9.7. This pass tries the limit itself on both sides.
        for (const float side : BothSides) {
            for (const float height : {0.5f, 2.5f, RoomHeight}) {
                if (!expectClear("the chase", line.Point(distance, side * (fence - FenceRoom), height), NearClip))
                    return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, TrackSceneTest, ::testing::ValuesIn(ValuesOf<TrackNames>()),
                         [](const auto& info) { return NameOf(info.param); });

using FinishLineTest = PlayerDataTest;

TEST_F(FinishLineTest, TheCelebrationIsArmedOnTheLastLapOnly) {
    Shared<GameplayData>().TotalLaps = 3;
    Scenes::Build([] { BuildTrackScene(Scenes::Active(), TrackNames::SouthKorea); });
    const Collider& volume = Scenes::FindFirst<GameplayLevel>()->FinishLine->Get<BoxCollider>();
    // Raised above the gate's origin so that the rider's sphere is put down clear of the ground.
    const Vec3 halfway = Scenes::FindObject("FinalLapGate")->Position() + WorldUp;
    // Lap 2 goes first, because the volume must still be off when the turn of lap 3 comes.
    for (const int lap : {2, 3}) {
        TrackPoint::LapCompletedByPlayer.Raise(lap);
        // Completing a lap must not arm the volume by itself, not even for lap 3; the rider has to
        // be at the gate halfway round as well.
        RunFor(1);
        EXPECT_FALSE(volume.IsEnabled()) << "the rider is still on the line";

        const auto buildRider = [lap](SceneObject& object) {
            object.layer = layers::Player;
            object.Add<RigidBody>();
            object.Add<SphereCollider>();
            auto& tracker = object.Add<TrackPoint>();
            // The tracker is disabled and serves here to carry the two values set below.
            tracker.SetEnabled(false);
            tracker.isPlayer = true;
            tracker.lapsCompleted = lap;
        };
        SceneObject& rider = Instantiate(buildRider, halfway);
        // Gives the physics time to notice the body in the gate. The rider is then destroyed, so
        // the next lap brings a fresh one.
        RunFor(0.2f);
        rider.Destroy();
        EXPECT_EQ(volume.IsEnabled(), lap == 3);
    }
}

TEST_F(FinishLineTest, TheRidersOnThePodiumStandClearOfTheResultPanelsOnEveryScreen) {
    for (const Vec2 screen : {Vec2(960, 720), Vec2(1280, 720), Vec2(1600, 720), Vec2(2400, 1080)}) {
        SCOPED_TRACE(fmt::format("{} by {}", screen.x, screen.y));
        // Set before the scene is built, so that nothing in it starts out with the previous
        // screen's size.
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
        // The last value is a height: 82 above and 225 below make 307. At 1600 by 720 `units` is
        // 1, and the clear part runs from 0 to 1102 across and from 82 to 495 down.
        const Rect clear{0, 82 * units, screen.x - 498 * units, screen.y - 307 * units};
        for (const Podium* podium : Scenes::FindAll<Podium>(true)) {
            for (const Ref<SceneObject>& place : podium->bikerPosition) {
                const SceneObject& model = podium->Object();
                // In the podium's own space the plinth's foot is simply y 0, however the podium is
                // placed and turned in the world.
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

TEST_F(FinishLineTest, AMarshalPostIsGlazedAndPrintedOnAPlinthOfBlocksInItsCircuitsColours) {
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        const Theme& theme = Shared<CircuitCatalogue>()[track]->plan.theme;
        Model post = MarshalPost(theme, signs::Poster(1));
        int triangles = 0;
        for (const auto& [surface, mesh] : post) triangles += mesh.TriangleCount();
        for (const Surface surface : {Surface::Masonry, Surface::Glass, Surface::Signs})
            EXPECT_FALSE(post[surface].IsEmpty()) << NameOf(track) << " " << int(surface);
        const auto& vertices = post[Surface::Plain].Data().vertices;
        // One vertex in the accent colour is enough. The palette's colour is converted first,
        // because vertices hold a `Color32` and the comparison is exact.
        EXPECT_TRUE(std::ranges::any_of(vertices, [&](const Vertex& vertex) {
            return vertex.color == Color32(theme.palette.accent);
        })) << NameOf(track);
        // One stands at each bend, and every bend is in view somewhere.
        EXPECT_LT(triangles, 300);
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
        // Counts different meshes by address, which shows that the flipbook really turns its
        // pages.
        shown.insert(renderer.mesh.get());
        const MeshData& cloth = renderer.mesh->Data();
        float lowest = INFINITY;
        Vec3 tip{INFINITY};  // the free end of the flag on the right
        for (const Vertex& vertex : cloth.vertices) {
            lowest = std::min(lowest, vertex.position.y);
            // The vertex nearest the middle, among those high up on the right, is taken as the
            // free end. Starting at infinity lets the first one that fits win.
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
