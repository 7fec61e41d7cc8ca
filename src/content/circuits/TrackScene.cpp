/*
 * Registers a scene for each track and fills it when it is built. Everything hangs from one root
 * that carries the GameplayLevel, and some steps read what earlier ones stored there, so their
 * order matters. Both directions get their own points, grid and poles, but only one for which
 * hasSameDirection holds supplies the level's finish line and the intro rig.
 */
#include "content/circuits/TrackScene.h"

#include "content/circuits/TrackParts.h"
#include "content/circuits/scenery/Scenery.h"
#include "content/circuits/scenery/TrackProps.h"
#include "content/sounds/SoundObjects.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Physics.h"
#include "race/GameplayLevel.h"
#include "race/SpawnPositionReference.h"

namespace kd::circuits {
namespace {

/// Around the centre line, for the zones in which the track is heard.
constexpr float SoundMargin = 60;
constexpr float CrowdSetback = 12;

void AddSounds(GameplayLevel& level, const Circuit& circuit) {
    // Indexed by the theme's ambience value, so the order must match; at() throws on a value past
    // the end.
    constexpr std::array Ambiences{sounds::BirdsAmbience, sounds::SeaAmbience, sounds::WindAmbience,
                                   sounds::CityAmbience};
    SceneObject& parent = level.Object().AddChild("Sounds");
    const Bounds extent = circuit.line.Extent();
    const Bounds zone{extent.min - SoundMargin, extent.max + SoundMargin};
    sounds::AddAmbience(parent, zone, Ambiences.at(std::size_t(circuit.plan.theme.ambience)));
    // On the side away from the pits: with PitSide 1 and the fence at 20, the offset is -32.
    sounds::AddCrowd(parent, circuit.line.Point(0, -circuit.PitSide() * (circuit.FenceOffset() + CrowdSetback)));
    sounds::AddPodiumCrowd(parent, level.podiumPlace->Position());
    level.trackEvents.emplace_back(sounds::AddMusicZone(parent, zone));
}

/// Both directions are laid out; the level and the grids keep the one that is raced.
void AddDirection(GameplayLevel& level, const Circuit& circuit, TrackDirection direction) {
    const bool forward = direction == TrackDirection::FORWARD;
    const CentreLine course = forward ? circuit.line : circuit.line.Reversed();
    SceneObject& points = level.Object().AddChild(forward ? "Forward" : "Backward");
    points.SetActive(false);
    (forward ? level.forwardPoints : level.backwardPoints) = points;
    AddWaypoints(points, circuit, direction);
    AddZones(points.AddChild("Zones"), circuit, course);
    AddGridBoxes(points.AddChild("GridBoxes", course.Point(0), course.Facing(0)));

    SpawnPositionReference& grid = AddGrid(level.Object(), course);
    grid.trackDirection = direction;
    grid.EnvironmentRefs.LevelStartPole = AddStartPole(points, course);
    grid.EnvironmentRefs.levelFinishPole = AddFinishPole(points, circuit, course);
    // The level holds one IsReverse and one FinishLine, so a second direction that got past here
    // would overwrite them and add another rig.
    if (!grid.hasSameDirection()) return;
    level.IsReverse = !forward;
    level.FinishLine = grid.EnvironmentRefs.levelFinishPole;
    AddIntroRig(level.Object(), grid, course);
}

}  // namespace

void RegisterTrackScenes(int firstBuildIndex) {
    Shared<CircuitCatalogue>();
    for (const TrackNames track : ValuesOf<TrackNames>()) {
        Scenes::Register(firstBuildIndex + int(track), "Track" + std::to_string(int(track)),
                         [track](Scene& scene) { BuildTrackScene(scene, track); });
    }
}

void BuildTrackScene(Scene& scene, TrackNames track) {
    const CircuitPtr circuit = Shared<CircuitCatalogue>()[track];
    // The brake and boost zones for the computer riders are on this layer, and the player must not
    // set them off.
    Shared<Physics>().SetLayersCollide(layers::OpponentZone, layers::Player, false);

    SceneObject& root = scene.AddObject("Track");
    // Added before the directions are laid out, since AddWaypoints looks for it among its parents.
    auto& level = root.Add<GameplayLevel>();
    level.trackNmber = int(track) + 1;
    level.directionalLight = AddScenery(root, circuit);
    AddColliders(root, *circuit);
    AddMapLine(root, circuit);
    for (const TrackDirection direction : ValuesOf<TrackDirection>()) AddDirection(level, *circuit, direction);
    // Must precede AddSounds, which reads the podium's position for its crowd.
    level.podiumPlace = AddPodium(root, *circuit);
    AddSounds(level, *circuit);
}

}  // namespace kd::circuits
