/*
 * Builds small scenes of boxes, balls and meshes, runs them for a set time and compares positions,
 * velocities and contact events with values worked out by hand. The fixture's builders make the
 * objects, and a Witness on an object records its events as text, in order, so that a test can
 * check the whole sequence at once. The hills have a matching height function, which tells where
 * the surface of their mesh must be. Balls start without gravity, so a test that needs a fall
 * turns it on.
 */
#include "platform/physics/Physics.h"
#include "platform/physics/RagdollJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/scene/Scene.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using ::testing::ElementsAre;

constexpr Layer Ghost{9};

/// Writes down what its object meets.
struct Witness : Component {
    std::vector<std::string> seen;
    // Empty rather than unset, so that it can be called without a check.
    std::function<void(Collider&)> onEnter = [](Collider&) {};
    Vec3 impact{0};

    void OnTriggerEnter(Collider& other) override {
        seen.push_back("enter " + other.Object().name);
        // Comes after the name is recorded, since the callback may destroy the other object.
        onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.Object().name); }
    void OnCollisionEnter(const Collision& collision) override {
        seen.push_back("hit " + collision.object.name);
        // The contact normal scaled by the speed of the meeting, so for a ball that lands on flat
        // ground y is positive and equals the landing speed.
        impact = collision.normal * glm::length(collision.relativeVelocity);
    }
    void OnCollisionExit(const Collision& collision) override { seen.push_back("left " + collision.object.name); }
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& Box(std::string name, Vec3 position, Vec3 size, bool trigger = false) {
        return Instantiate(
            [&](SceneObject& object) {
                object.name = name;
                auto& box = object.Add<BoxCollider>();
                box.size = size;
                box.isTrigger = trigger;
            },
            position);
    }

    /// A square of triangles, 200 m across.
    static SceneObject& Ground(Quat tilt = NoRotation) {
        return Instantiate(
            [](SceneObject& object) {
                object.name = "ground";
                auto& mesh = object.Add<MeshCollider>();
                mesh.vertices = {{-100, 0, -100}, {-100, 0, 100}, {100, 0, 100}, {100, 0, -100}};
                // Both triangles are wound so that their normals point up, and they share the
                // diagonal from corner 0 to corner 2.
                mesh.indices = {0, 1, 2, 0, 2, 3};
                mesh.isStatic = true;
            },
            Vec3(0), tilt);
    }

    /// A weightless ball, 1 m across, with a Witness.
    static RigidBody& Ball(Vec3 position, Vec3 velocity) {
        const Template ball = [&](SceneObject& object) {
            object.name = "ball";
            object.Add<SphereCollider>();
            object.Add<Witness>();
            auto& body = object.Add<RigidBody>();
            body.useGravity = false;
            body.velocity = velocity;
        };
        return Instantiate(ball, position).Get<RigidBody>();
    }

    static Witness& WitnessOf(const RigidBody& body) { return body.Object().Get<Witness>(); }

    /// Hills of 2 m squares, 60 m across, each cut along its diagonal, turned about y.
    static constexpr int HillSquares = 30;
    static constexpr float HillSide = 2;
    static float HillHeight(float x, float z) { return 3 * std::sin(x / 7) * std::cos(z / 5); }
    static SceneObject& Hills() {
        // Placed off the origin and turned by 30 degrees, so the mesh axes differ from the
        // world's. Tests must convert points with TransformPoint before comparing them with
        // HillGround.
        return Instantiate(
            [&](SceneObject& object) {
                object.name = "hills";
                auto& mesh = object.Add<MeshCollider>();
                // Runs to HillSquares inclusive, because 30 squares in a line need 31 vertices.
                for (int row = 0; row <= HillSquares; ++row) {
                    for (int column = 0; column <= HillSquares; ++column) {
                        mesh.vertices.push_back(
                            {column * HillSide, HillHeight(column * HillSide, row * HillSide), row * HillSide});
                    }
                }
                for (std::uint32_t row = 0; row < HillSquares; ++row) {
                    for (std::uint32_t column = 0; column < HillSquares; ++column) {
                        // Vertices lie row by row, 31 to a row. For row 1, column 2 the corner is
                        // vertex 33 and the one above it, in the next row, is 64.
                        const std::uint32_t corner = row * (HillSquares + 1) + column, above = corner + HillSquares + 1;
                        mesh.indices.insert(mesh.indices.end(),
                                            {corner, above, above + 1, corner, above + 1, corner + 1});
                    }
                }
                mesh.isStatic = true;
            },
            {-20, 1, 5}, Euler(0, 30, 0));
    }
    /// The height of the hills' mesh in its own axes, flat across each triangle.
    static float HillGround(float x, float z) {
        // Finds the square and the position within it, from 0 to 1 both ways, then blends the
        // three corners of the triangle there. With across 0.25 and up 0.75 the result is a
        // quarter of the corner, half of the vertex above it and a quarter of the diagonal one.
        // The split must match the diagonal used in Hills, or the heights would differ from the
        // mesh inside the squares.
        const float u = x / HillSide, v = z / HillSide;
        const float column = std::floor(u), row = std::floor(v), across = u - column, up = v - row;
        const auto at = [&](float c, float r) { return HillHeight(c * HillSide, r * HillSide); };
        const float corner = at(column, row), diagonal = at(column + 1, row + 1);
        return up > across ? corner + up * (at(column, row + 1) - corner) + across * (diagonal - at(column, row + 1))
                           : corner + across * (at(column + 1, row) - corner) + up * (diagonal - at(column + 1, row));
    }
};

TEST_F(PhysicsTest, AFallingBodyHitsTheGroundOnceAndRestsOnIt) {
    Ground();
    RigidBody& ball = Ball({3, 1.3f, 1}, Vec3(0));
    ball.useGravity = true;
    RunFor(2);
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("hit ground"));
    // The ball falls 0.8 m before it touches, so it lands at about the root of 2 * 9.81 * 0.8, or
    // 3.96 m/s.
    EXPECT_NEAR(WitnessOf(ball).impact.y, 4, 0.4f);

    ball.velocity = {0, 5, 0};
    RunFor(0.2f);
    EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("hit ground", "left ground"));
}

TEST_F(PhysicsTest, AComponentAddedAfterContactsBeganHearsOfTheNextOnes) {
    Ground();
    // Without a listener at first, so that its contacts are found to concern none of its components.
    const Template plain = [](SceneObject& object) {
        object.name = "ball";
        object.Add<SphereCollider>();
        object.Add<RigidBody>();
    };
    RigidBody& ball = Instantiate(plain, {0, 0.6f, 0}).Get<RigidBody>();
    RunFor(1);
    // The ball is at rest on the ground by now. The contact that already exists is not reported to
    // the newcomer as a hit; the first thing it hears is the departure.
    Witness& witness = ball.Object().Add<Witness>();
    ball.velocity = {0, 5, 0};
    // A throw at 5 m/s comes down after about a second, so the next landing falls within this
    // time.
    RunFor(2);
    EXPECT_THAT(witness.seen, ElementsAre("left ground", "hit ground"));
}

TEST_F(PhysicsTest, AFastBodyDoesNotGetThroughAMesh) {
    Ground();
    for (const float height : {2.0f, 2.5f, 3.0f, 3.5f}) {
        // The differing heights put the balls at different distances from the ground when a step
        // ends, so one lucky alignment cannot pass the test. Their x places them 5 m apart, clear
        // of one another.
        RigidBody& ball = Ball({height * 10, height, 0}, {0, -100, 5});
        ball.useGravity = true;
        RunFor(1);
        EXPECT_NEAR(ball.Position().y, 0.5f, 0.1f) << height;
        // The ball must be stopped downwards without losing its sideways motion.
        EXPECT_GT(ball.Position().z, 1) << height;
    }
}

TEST_F(PhysicsTest, TriggersReportInTheOrderOfEnablingWithExitsFirst) {
    Box("far", {0, 0, 7}, Vec3(2), true);
    Box("b", {0.1f, 0, 4}, Vec3(2), true).Add<Witness>();
    Box("a", {0, 0, 4}, Vec3(2), true);
    // Its bounds reach the ball's path, but it does not.
    Box("missed", {1.3f, 1.3f, 4}, {0.2f, 3, 2}, true).SetEulerAngles({0, 0, 45});
    RigidBody& ball = Ball({0, 0, 0.1f}, {0, 0, 10});
    RunFor(1);
    // Both a and b begin at z 3 and end at 5, so they are met and left together, and b, enabled
    // earlier, comes first. The ball leaves them with its centre at 5.5, just where it reaches
    // "far", which shows that exits are reported before entries.
    EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("enter b", "enter a", "exit b", "exit a", "enter far", "exit far"));
    EXPECT_THAT(Scenes::FindObject("b")->Get<Witness>().seen, ElementsAre("enter ball", "exit ball"));
    EXPECT_FLOAT_EQ(ball.velocity.z, 10);
}

TEST_F(PhysicsTest, ATriggerMeetsABodyOnlyWhereTheirRoundedShapesTouch) {
    // Boxes are rounded by 4 cm. Each trigger's bounds reach the body's.
    enum Kind { Cube, Zone, Slab, Sphere, Pill };
    struct Case {
        const char* name;
        bool onCube;  // a cube turned 45 degrees about y, rather than the ball
        Kind kind;
        Vec3 position, angles;
        bool touches;
    };
    // In "corner apart" the cube's corner is at 0.35 on each axis, 0.61 m from the ball's centre
    // and so beyond its radius of 0.5, although 0.35 is within the bounds. In "edge on" the edge
    // is at 0.3 on two axes, 0.42 m away. The slabs are 0.1 thick on either side along the
    // diagonal: a centre 0.85 m away leaves a gap, one 0.49 m away does not.
    const Case cases[] = {
        {"corner apart", false, Cube, Vec3(0.85f), Vec3(0), false},
        {"edge on", false, Cube, {0.8f, 0.8f, 0}, Vec3(0), true},
        {"slab apart", false, Slab, {0.6f, 0.6f, 0}, {0, 0, 45}, false},
        {"slab on", false, Slab, {0.35f, 0.35f, 0}, {0, 0, 45}, true},
        {"around", false, Zone, {1, 0, 0}, Vec3(0), true},
        {"ball apart", false, Sphere, {0, 0, 0.85f}, Vec3(0), false},
        {"ball on", false, Sphere, {0, 0, 0.75f}, Vec3(0), true},
        {"pill apart", false, Pill, {0.75f, 0, 0}, Vec3(0), false},
        {"pill on", false, Pill, {0.65f, 0.9f, 0}, Vec3(0), true},
        // Sharp edges would cross; the rounded ones are 2 cm apart, on no face's axis.
        {"edges apart", true, Cube, {0, 0, 1.4f}, {45, 0, 0}, false},
        {"edges on", true, Cube, {0, 0, 1.3f}, {45, 0, 0}, true},
        {"inside", true, Cube, {0.3f, 0, 0}, Vec3(0), true},
    };
    for (const Case& test : cases) {
        SceneObject& solid = test.onCube ? Instantiate(
                                               [](SceneObject& object) {
                                                   object.Add<BoxCollider>();
                                                   object.Add<Witness>();
                                                   object.Add<RigidBody>().useGravity = false;
                                               },
                                               Vec3(0), Euler(0, 45, 0))
                                         : Ball(Vec3(0), Vec3(0)).Object();
        SceneObject& trigger = Instantiate(
            [&](SceneObject& object) {
                object.name = test.name;
                if (test.kind == Cube || test.kind == Zone || test.kind == Slab) {
                    object.Add<BoxCollider>().size =
                        test.kind == Slab ? Vec3(0.2f, 3, 2) : Vec3(test.kind == Zone ? 6 : 1);
                } else if (test.kind == Sphere) {
                    object.Add<SphereCollider>().radius = 0.3f;
                } else {
                    auto& pill = object.Add<CapsuleCollider>();
                    pill.radius = 0.2f;
                    pill.height = 2;
                }
                // Asks for the base type, so one line serves whichever shape was added.
                object.Get<Collider>().isTrigger = true;
            },
            test.position, Euler(test.angles));
        Frames(3);
        // Nothing moves, so a touch gives one entry and no exit.
        EXPECT_EQ(solid.Get<Witness>().seen.size(), test.touches ? 1 : 0) << test.name;
        // Both go before the next case, with a frame to follow, so that the next pair meets in an
        // empty place.
        solid.Destroy();
        trigger.Destroy();
        Frames();
    }
}

TEST_F(PhysicsTest, ATriggerOnABodyFeelsTheGround) {
    Ground();
    RigidBody& ball = Ball({0, 2, 0}, Vec3(0));
    SceneObject& feeler = Box("feeler", {0, 0.3f, 0}, Vec3(0.4f), true);
    // Inactive while it changes parent, so that it is enabled as part of the ball's body.
    feeler.SetActive(false);
    feeler.SetParent(&ball.Object());
    feeler.SetActive(true);
    RunFor(0.1f);
    EXPECT_TRUE(WitnessOf(ball).seen.empty());
    // The ball hangs at 2, so the feeler's centre comes to 0.1 and its lower side to 0.1 below the
    // ground. The ball itself stays clear, and its Witness hears of the contact through the body.
    feeler.SetLocalPosition({0, -1.9f, 0});
    RunFor(0.1f);
    EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("enter ground"));
}

TEST_F(PhysicsTest, ObjectsMayVanishInTheMiddleOfAContact) {
    Box("destroyed", Vec3(0), Vec3(2), true);
    Box("hidden", Vec3(0), Vec3(2), true);
    // The near face is at z 0.49 and the ball reaches to 0.5, so they touch from the start.
    Box("wall", {0, 0, 0.99f}, Vec3(1));
    RigidBody& ball = Ball(Vec3(0), {0, 0, 0.1f});
    Witness& witness = WitnessOf(ball);
    witness.onEnter = [](Collider& other) {
        // Removes the other object while contacts are being reported, so the remaining reports
        // must not rely on it.
        other.Object().name == "hidden" ? other.Object().SetActive(false) : other.Object().Destroy();
    };
    RunFor(0.1f);
    // A hidden object still gives an exit, whereas a destroyed one gives none.
    EXPECT_THAT(witness.seen, ElementsAre("enter destroyed", "enter hidden", "hit wall", "exit hidden"));

    Scenes::FindObject("wall")->Destroy();
    Frames(2);
    ball.Object().Destroy();
    RunFor(0.1f);
    // The ray passes through where the wall and the ball stood, so a collider left behind in the
    // physics world would be hit.
    EXPECT_FALSE(Shared<Physics>().Raycast({0, 0, -5}, WorldForward, 10));
}

TEST_F(PhysicsTest, TheLayerMatrixFollowsAChangeOfLayer) {
    Shared<Physics>().SetLayersCollide(Ghost, Layer::Default, false);
    Box("first", {0, 0, 3}, Vec3(1));
    Box("second", {0, 0, 9}, Vec3(1));
    RigidBody& ball = Ball(Vec3(0), {0, 0, 5});
    ball.Object().layer = Ghost;
    RunFor(1.2f);
    // By now the ball is at about z 6, past the first box without a contact. From here on it must
    // collide again.
    ball.Object().layer = Layer::Default;
    RunFor(1);
    EXPECT_THAT(WitnessOf(ball).seen, ::testing::Contains("hit second"));
    // The near face of the second box is at 8.5, less the ball's radius of 0.5.
    EXPECT_NEAR(ball.Position().z, 8, 0.3f);
}

TEST_F(PhysicsTest, MotionIsEvenBetweenStepsAndATeleportIsNot) {
    RigidBody& ball = Ball(Vec3(0), {0, 0, 60});
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = ball.Object().Position().z;
        Frames();
        // At 60 m/s and 60 frames a second the object shown must move 1 m in each frame, even if
        // physics steps do not line up with frames.
        EXPECT_NEAR(ball.Object().Position().z - before, 1, 0.01f);
    }
    ball.Object().SetPosition({50, 0, 0});
    Frames();
    // Exactly 50 rather than somewhere between the old place and the new, so the jump is not
    // smoothed.
    EXPECT_FLOAT_EQ(ball.Object().Position().x, 50);
    EXPECT_LT(ball.Position().z, 1.3f);
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidOnTheirLayers) {
    Ground();
    Box("trigger", {0, 1, 2}, Vec3(1), true);
    Box("ghost", {0, 1, 4}, Vec3(1)).layer = Ghost;
    RigidBody& ball = Ball({0, 1, 8}, Vec3(0));
    Physics& physics = Shared<Physics>();

    const auto nearest = physics.Raycast({0, 1, 0}, WorldForward * 3.0f, 20);
    ASSERT_TRUE(nearest);
    // The direction has length 3, but the distance is still in metres: the ghost's near face is at
    // 4 - 0.5. The trigger at z 2 is passed over.
    EXPECT_NEAR(nearest->distance, 3.5f, 0.01f);
    EXPECT_NEAR(nearest->normal.z, -1, 0.01f);
    EXPECT_EQ(physics.Raycast({0, 1, 0}, WorldForward, 20, {Layer::Default})->collider->AttachedBody(), &ball);
    EXPECT_FALSE(physics.Raycast({0, 1, 0}, WorldForward, 3));
    // A ball of radius 1 that starts at height 3 touches the ground after 2 m.
    EXPECT_NEAR(physics.SphereCast({9, 3, 0}, 1, -WorldUp, 5)->distance, 2, 0.05f);

    Neighbourhood nearby;
    physics.Gather(nearby, {0, 1, 8}, 5, LayerMask::All(), &ball);
    // The ball at z 8 lies in the way but was excluded from the gathering, so the ghost is found
    // behind it.
    EXPECT_EQ(nearby.Raycast({0, 1, 10}, -WorldForward, 9)->collider->Object().name, "ghost");
}

TEST_F(PhysicsTest, CastsFindTheTriangleUnderThemOnAWideTurnedMesh) {
    SceneObject& hills = Hills();
    Physics& physics = Shared<Physics>();
    // Short casts all over it, square edges and corners included, and long slanting ones, the last across most of it.
    const Vec3 slant = Normalized(Vec3(0.3f, -1, 0.2f));
    std::vector<std::tuple<float, float, float>> casts;
    for (float x = 0.05f; x < HillSquares * HillSide; x += 0.9f) {
        for (float z = 0.05f; z < HillSquares * HillSide; z += 1.3f) casts.emplace_back(x, z, 1.0f);
    }
    casts.insert(casts.end(), {{8, 8, 1}, {16, 24, 1}, {4, 7.99f, 40}, {40, 40, 60}, {30, 30, 200}});
    int misses = 0;
    for (const auto [x, z, reach] : casts) {
        const Vec3 below = hills.TransformPoint({x, HillGround(x, z), z});
        // Starts half the reach before the expected point, which puts the hit in the middle of the
        // cast.
        const auto hit = physics.Raycast(below - slant * reach * 0.5f, slant, reach);
        if (!hit || glm::distance(hit->point, below) > 0.02f) {
            // Reports just the first miss with its place, to keep the output short; the total is
            // checked after the loop.
            if (++misses == 1) ADD_FAILURE() << "missed the ground at " << x << " " << z;
        }
    }
    EXPECT_EQ(misses, 0);
    EXPECT_FALSE(physics.Raycast(hills.TransformPoint({30, 10, 30}), WorldUp, 20));
}

TEST_F(PhysicsTest, BodiesThatFallOnAWideTurnedMeshComeToRestOnIt) {
    SceneObject& hills = Hills();
    // Balls over half of it, and over the other half a slab wide enough to meet many of its triangles at once.
    std::vector<RigidBody*> balls;
    for (float x = 6; x < 56; x += 7) {
        for (float z = 6; z < 28; z += 7) {
            balls.push_back(&Ball(hills.TransformPoint({x, HillGround(x, z) + 1.2f, z}), Vec3(0)));
            balls.back()->useGravity = true;
        }
    }
    SceneObject& slab = Box("slab", hills.TransformPoint({30, 6, 46}), {48, 0.5f, 24});
    slab.Add<RigidBody>().mass = 100;
    // Turned like the hills, so that the slab covers x 6 to 54 and z 34 to 58 in their axes, away
    // from the balls.
    slab.SetRotation(hills.Rotation());
    RunFor(0.8f);
    for (const RigidBody* ball : balls) {
        const Vec3 at = hills.InverseTransformPoint(ball->Position());
        // Half a metre above the ground, or a little more where it slopes.
        EXPECT_NEAR(at.y - HillGround(at.x, at.z), 0.55f, 0.08f) << at.x << " " << at.z;
        // One hit in total, however many triangles the ball touches.
        EXPECT_THAT(WitnessOf(*ball).seen, ElementsAre("hit hills"));
    }
    // Nowhere deeper in the ground than a resting contact sinks.
    float deepest = 0;
    for (float x = -23; x <= 23; x += 1) {
        for (float z = -11; z <= 11; z += 1) {
            // A point on the underside, half the slab's thickness of 0.5 below its centre.
            const Vec3 at = hills.InverseTransformPoint(slab.TransformPoint({x, -0.25f, z}));
            deepest = std::min(deepest, at.y - HillGround(at.x, at.z));
        }
    }
    EXPECT_GT(deepest, -0.12f);
}

TEST_F(PhysicsTest, ABodyThatLeavesAMeshWithinItsBoundsIsToldItLeft) {
    // Flat ground, with a spire at one side that makes the box round the mesh tall: a body that leaves the ground
    // stays within that box, and so paired with the mesh.
    const Template plateau = [](SceneObject& object) {
        object.name = "plateau";
        auto& mesh = object.Add<MeshCollider>();
        mesh.vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}, {8, 0, 8}, {9, 0, 8}, {8.5f, 10, 8}};
        mesh.indices = {0, 1, 2, 0, 2, 3, 4, 6, 5};
        mesh.isStatic = true;
    };
    // Bullet pairs the two either way round, by which it was given first.
    for (const bool meshFirst : {true, false}) {
        // Frames between the two creations settle which of them the physics world is given first.
        // The ball hovers without gravity until both exist.
        SceneObject* mesh = meshFirst ? &Instantiate(plateau) : nullptr;
        Frames();
        RigidBody& ball = Ball({0, 0.6f, 0}, Vec3(0));
        Frames();
        if (!mesh) mesh = &Instantiate(plateau);
        ball.useGravity = true;
        RunFor(1);
        // Fast enough to be clear of the ground after one step.
        ball.velocity = {0, 8, 0};
        RunFor(0.2f);
        EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("hit plateau", "left plateau")) << meshFirst;
        // A throw at 8 m/s lasts about 1.6 s, so the ball is down again before this ends.
        RunFor(2);
        EXPECT_THAT(WitnessOf(ball).seen, ElementsAre("hit plateau", "left plateau", "hit plateau")) << meshFirst;
        EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
        mesh->Destroy();
        ball.Object().Destroy();
        Frames();
    }
}

TEST_F(PhysicsTest, CastsFindSettledSceneryAllOverTheGroundAndWhereItMoves) {
    Ground();
    std::vector<SceneObject*> posts;
    for (int row = -5; row < 5; ++row) {
        for (int column = -5; column < 5; ++column) {
            // Posts stand 13 m apart in x and 17 m in z, and odd rows are 1.5 m wide instead of 1.
            const Vec3 place(column * 13.0f + 3, 2, row * 17.0f - 4);
            posts.push_back(&Box(fmt::format("post {} {}", column, row), place, {1 + 0.5f * (row & 1), 1, 1}));
        }
    }
    Box("wall", {0, 2, 90}, {180, 1, 1});
    Instantiate(
        [](SceneObject& object) {
            object.name = "plane";
            object.Add<PlaneCollider>();
        },
        {0, -3, 0});
    Frames(5);
    Physics& physics = Shared<Physics>();
    const auto below = [&](Vec3 place) {
        // Starts 8 m above the place and reaches 12 m below it. From a height of 2 that ends at
        // -10, deep enough to find the plane at -3 where there is no ground.
        const auto hit = physics.Raycast(place + Vec3(0, 8, 0), -WorldUp, 20);
        return hit ? hit->collider->Object().name : "nothing";
    };
    for (const SceneObject* post : posts) EXPECT_EQ(below(post->Position()), post->name);
    EXPECT_EQ(below({-80, 2, 90}), "wall");
    EXPECT_EQ(below({6.5f, 2, 0}), "ground");
    // The ground ends at x 100, so here there is just the plane.
    EXPECT_EQ(below({150, 2, 0}), "plane");

    SceneObject& moved = *posts[37];
    const Vec3 before = moved.Position();
    moved.SetPosition({-60, 2, 60});
    Frames(5);
    EXPECT_EQ(below({-60, 2, 60}), moved.name);
    // The old place must show the ground again, not a stale entry for the post.
    EXPECT_EQ(below(before), "ground");
}

TEST_F(PhysicsTest, AJointHoldsALimbWithinItsLimits) {
    SceneObject* limb = nullptr;
    SceneObject& trunk = Instantiate([&](SceneObject& object) {
        auto& base = object.Add<RigidBody>();
        // So heavy, and free of gravity, that the limb can hardly move it.
        base.mass = 1e5f;
        base.useGravity = false;
        limb = &object.AddChild("limb", {0, 0, 1});
        // The weight sits half a metre in front of the pivot, so gravity swings the limb down.
        // Downwards is positive pitch, which is why it comes to rest at the high limit of 40.
        limb->Add<RigidBody>().centerOfMass = {0, 0, 0.5f};
        auto& joint = limb->Add<RagdollJoint>();
        joint.connectedBody = base;
        joint.lowLimit = {-10, 0, 0};
        joint.highLimit = {40, 0, 0};
    });
    RunFor(2);
    EXPECT_NEAR(limb->EulerAngles().x, 40, 2);
    EXPECT_LT(glm::distance(limb->Position(), trunk.TransformPoint({0, 0, 1})), 0.02f);
}

TEST_F(PhysicsTest, BrakedWheelsHoldOnASlopeAndFreeOnesRollDownIt) {
    const Quat slope = Euler(5.7f, 0, 0);
    Ground(slope);
    const Template cart = [](SceneObject& object) {
        auto& body = object.Add<RigidBody>();
        body.mass = 400;
        body.inertia = Vec3(500);
        // The two wheels stand in one line, so without this the cart would fall over sideways.
        body.freezeRotation.z = true;
        for (const float z : {0.9f, -0.7f}) object.AddChild("wheel", {0, 0, z}).Add<WheelCollider>().brakeTorque = 3000;
    };
    SceneObject& object = Instantiate(cart, slope * Vec3(0, 0.5f, 0), slope);
    RunFor(2);
    const Vec3 parked = object.Position();
    // Undoing the slope's rotation gives the position in the slope's own axes, where y is the
    // height above its surface.
    EXPECT_NEAR((glm::conjugate(slope) * parked).y, 0.5f, 0.01f);
    RunFor(10);
    EXPECT_LT(glm::distance(object.Position(), parked), 0.01f);

    const auto wheels = object.FindAllInChildren<WheelCollider>();
    for (WheelCollider* wheel : wheels) wheel->brakeTorque = 0;
    RunFor(4);
    // Gravity along the slope has the wheels to spin up too: they count for half their mass.
    const float speed = glm::length(object.Get<RigidBody>().velocity);
    // The sine of 5.7 degrees is 0.0993. The 420 is the cart's 400 kg plus half the mass of the
    // wheels, which gives about 3.7 m/s after 4 s.
    EXPECT_NEAR(speed, 4 * 9.81f * 0.0993f * 400 / 420, 0.1f);
    // Speed over the radius of 0.5 is radians a second; the rest turns that into turns a minute,
    // about 71 here.
    EXPECT_NEAR(wheels[0]->Rpm(), speed / 0.5f * 60 / (2 * Pi), 2);
    EXPECT_EQ(wheels[0]->GroundHit()->collider->Object().name, "ground");
}

}  // namespace
}  // namespace kd
