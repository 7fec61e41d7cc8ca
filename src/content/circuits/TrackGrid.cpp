/*
 * Builds the starting grid, its spawn slots and the intro cameras, whose shots are tables of
 * places relative to a point on the course. Each shot becomes an object with a Camera and a Dolly,
 * which moves it only while the game state is CUTSCENE. AddGrid has to run before AddIntroRig,
 * which takes the grid's pose and links grid and rig to each other.
 */
#include "content/circuits/GridLayout.h"
#include "content/circuits/TrackParts.h"
#include "content/templates/BikeTemplate.h"
#include "foundation/GameLayers.h"
#include "foundation/GameStateController.h"
#include "platform/audio/EventEmitter.h"
#include "platform/render/Camera.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "race/SpawnPositionReference.h"

namespace kd::circuits {
namespace {

/// Above the race's own cameras.
constexpr int TracksideCameraOrder = 5;
constexpr float TracksideFarClip = 2000;

/// Glides its object during the intro, which runs in real time, with its eye on one spot.
class Dolly final : public Component {
public:
    // World space, in metres per second; AddShot has already turned it to the course.
    Vec3 velocity{0};
    Vec3 subject{0};

private:
    static constexpr float TravelSeconds = 3;

    void OnFrame() override {
        const auto& game = GameStateController::Instance;
        if (!game || game->CurrentGameState != GameState::CUTSCENE) return;
        // The last step is cut to the time left: with 2.99 s travelled, a 0.016 s frame moves only
        // 0.01 s worth and later frames move nothing. The count is never reset, so an object
        // glides once.
        const float step = std::min(Time::UnscaledDelta(), TravelSeconds - travelled_);
        travelled_ += step;
        Object().SetPosition(Object().Position() + velocity * step);
        Object().LookAt(subject);
    }

    float travelled_ = 0;
};

/// Places are metres right of the middle of the road, above it, and along it. Every shot stays between the fences.
struct Shot {
    Vec3 eye;
    Vec3 subject;
    Vec3 velocity;
    float fieldOfView;
};

// The tables below read this while they are initialised, so it must stay defined above them.
const float Pole = GridSlot(0).distance;

// Two takes of each. A race with no opponents shows the first pair, and has only its pole position filled.
const std::array<std::array<Shot, 2>, 4> GridShots{{
    {{{{0.5f, 0.6f, Pole + 4}, {-3, 0.8f, Pole}, {-0.8f, 0.1f, 0}, 40},
      {{-6.5f, 1.1f, Pole - 3.5f}, {-3, 0.9f, Pole}, {0, 0, 1.2f}, 42}}},
    {{{{0, 1.3f, Pole + 2}, {0, 0.8f, -40}, {0, 0, -3}, 48}, {{7, 1, Pole}, {0, 0.8f, Pole - 10}, {0, 0, -2}, 40}}},
    {{{{12, 7, -34}, {0, 1, Pole - 4}, {-1.5f, -0.8f, 2}, 45}, {{-12, 3, -30}, {0, 2, Pole}, {1, 1, 2}, 45}}},
    {{{{0, 4.5f, 22}, {0, 2, Pole - 8}, {0, -0.7f, -3}, 42}, {{1, 1.4f, -24}, {0, 3, 0}, {0, 0.1f, 2.5f}, 52}}},
}};
/// From the start of a bend, over the way into it.
const std::array<Shot, 2> BendShots{
    {{{0, 15, -50}, {0, 8, 60}, {0, -1, 9}, 55}, {{0, 2.5f, -30}, {0, 4, 50}, {0, 0.5f, 10}, 60}}};
// In 3 s it sinks from 17 m to 11 m and comes from 95 m to about 68 m before the line.
const Shot OpeningShot{{0, 17, -95}, {0, 4, 0}, {0, -2, 9}, 52};

// Eye and subject follow the course's curve, but the velocity is turned once, by the facing at the
// eye, so the glide is a straight line.
SceneObject& AddShot(SceneObject& parent, const CentreLine& course, const Shot& shot, float from = 0) {
    const auto place = [&](Vec3 local) { return course.Point(from + local.z, local.x, local.y); };
    SceneObject& object = parent.AddChild("IntroCamera");
    object.SetPosition(place(shot.eye));
    object.LookAt(place(shot.subject));
    AddCamera(object, shot.fieldOfView);
    auto& dolly = object.Add<Dolly>();
    dolly.subject = place(shot.subject);
    dolly.velocity = course.Facing(from + shot.eye.z) * shot.velocity;
    return object;
}

void AddGroup(SpawnPositionReference& grid, const CentreLine& course, const std::array<Shot, 2>& takes, float from) {
    auto& group = grid.CameraCollection.emplace_back();
    for (const Shot& take : takes) {
        SceneObject& camera = AddShot(grid.Object(), course, take, from);
        // An active camera takes over the screen, so these start switched off; the opening shot in
        // AddIntroRig is left on.
        camera.SetActive(false);
        group.LocalCameras.emplace_back(camera);
    }
}

}  // namespace

Camera& AddCamera(SceneObject& object, float fieldOfView) {
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.farClip = TracksideFarClip;
    camera.order = TracksideCameraOrder;
    camera.layers = ~LayerMask{layers::MiniMap};
    return camera;
}

SpawnPositionReference& AddGrid(SceneObject& parent, const CentreLine& course) {
    SceneObject& object = parent.AddChild("Grid", course.Point(0), course.Facing(0));
    auto& grid = object.Add<SpawnPositionReference>();
    for (int i = 0; i < GridSlots; ++i) {
        const RoadPlace place = GridSlot(i);
        // Placed in the grid's own frame, so the slots do not follow a curve in the road as the
        // shots do.
        SceneObject& slot = object.AddChild("Slot" + std::to_string(i), {place.offset, BikeRideHeight, place.distance});
        grid.SpawnReferences.PlayerPositions.emplace_back(slot);
    }
    for (const auto& takes : GridShots) AddGroup(grid, course, takes, 0);
    // Needs at least one bend. With 8 bends it films bends 0 and 4; with a single bend both groups
    // show the same one.
    for (const Bend& bend : {course.Bends().front(), course.Bends()[course.Bends().size() / 2]}) {
        AddGroup(grid, course, BendShots, bend.start);
    }
    return grid;
}

void AddIntroRig(SceneObject& parent, SpawnPositionReference& grid, const CentreLine& course) {
    SceneObject& rig = parent.AddChild("IntroRig", grid.Object().Position(), grid.Object().Rotation());
    AddShot(rig, course, OpeningShot);
    rig.Add<EventEmitter>();
    rig.Add<CinematicCameraSystem>().spawnPositionReference = grid;
    grid.cinematicCamera = rig;
}

}  // namespace kd::circuits
