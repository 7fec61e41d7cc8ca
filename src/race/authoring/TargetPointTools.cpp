/*
 * Builds, places, colours and removes the helper cubes and arrows around a track's target points.
 * Functions that take an AIBikeTargetPoint handle one point, and those that take a
 * BikeTargetHandler walk its TargetPoints in track order. The cubes are children of their point
 * and PlaceMarkers sets them in its local space. An arrow is the first child of the centre marker,
 * so the markers must exist before arrows are spawned, and AssignArrows must follow before
 * arrowPointer refers to the new sprites.
 */
#include "race/authoring/TargetPointTools.h"

#include "platform/physics/Collider.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldSprite.h"

namespace kd::authoring {
namespace {

constexpr float WideSpacing = 20;
constexpr float ArrowLead = 5;
// Degrees either way that count as straight on: for the markers' colours, and for shifting a point.
constexpr float StraightMarker = 10;
constexpr float StraightShift = 7;
constexpr int UnshiftedPoints = 5;

// Every face gets four vertices of its own, 24 in all, because a shared corner could hold only one
// normal and the faces would no longer shade flat.
MeshData UnitCube() {
    MeshData cube;
    for (const Vec3 normal : {WorldRight, WorldUp, WorldForward, -WorldRight, -WorldUp, -WorldForward}) {
        // Rotating the components of an axis vector gives a perpendicular one: the normal (1, 0,
        // 0) yields u (0, 1, 0) and v (0, 0, 1). Halving the sum then puts the corners at 0.5
        // either way, for an edge length of 1.
        const Vec3 u{normal.z, normal.x, normal.y};
        const Vec3 v = glm::cross(normal, u);
        const auto first = std::uint32_t(cube.vertices.size());
        for (const Vec3 corner : {-u - v, u - v, u + v, v - u}) {
            cube.vertices.push_back({.position = (normal + corner) / 2.0f, .normal = normal});
        }
        // Two triangles share the diagonal from corner 0 to corner 2; `first` moves the indices on
        // to this face's own vertices.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) cube.indices.push_back(first + corner);
    }
    return cube;
}

/// Out of the hierarchy at once, although it is destroyed only at the end of the frame.
void Remove(SceneObject* object) {
    if (!object) return;
    object->SetActive(false);
    // Detaching matters within the frame: ArrowOf takes the centre marker's child 0, so an old
    // arrow still attached would be found in place of its replacement.
    object->SetParent(nullptr);
    object->Destroy();
}

// `cube` is the point's own field and is replaced in place; it may be null on a first build. The
// new cube still needs a PlaceMarkers call to reach its spot.
void RebuildCube(AIBikeTargetPoint& point, Ref<SceneObject>& cube, std::string name) {
    Remove(cube.Get());
    cube = point.Object().AddChild(std::move(name));
    cube->Add<MeshRenderer>(Mesh::Lazy(UnitCube), MakeMaterial());
}

/// From left to right.
std::array<SceneObject*, 3> Markers(const AIBikeTargetPoint& point) {
    return {point.leftPoint.Get(), point.centerPoint.Get(), point.rightPoint.Get()};
}

MeshRenderer* RendererOf(const SceneObject* marker) {
    return marker ? marker->Find<MeshRenderer>() : nullptr;
}

SceneObject* ArrowOf(const AIBikeTargetPoint& point) {
    return point.centerPoint && point.centerPoint->ChildCount() > 0 ? &point.centerPoint->Child(0) : nullptr;
}

/// -1 for the left, 1 for the right, and 0 within `straight` degrees of straight on.
int SideOf(float angle, float straight) {
    // With `straight` at 10, an angle of -12 gives -1, while exactly 10 still gives 0.
    return std::abs(angle) <= straight ? 0 : int(Sign(angle));
}

void BuildPlainArrow(SceneObject& arrow) {
    arrow.name = "ArrowDirection 1";
    arrow.Add<WorldSprite>().size = {3, 1};
}

}  // namespace

void ResetGameobjects(AIBikeTargetPoint& point) {
    Log::Info("Reset Called on {}", point.Object().name);
    RebuildCube(point, point.leftPoint, "leftPoint");
    RebuildCube(point, point.centerPoint, "centerPoint");
    RebuildCube(point, point.rightPoint, "rightPoint");
    PlaceMarkers(point);
}

void DestroyObjects(AIBikeTargetPoint& point) {
    for (SceneObject* marker : Markers(point)) Remove(marker);
    point.leftPoint = point.centerPoint = point.rightPoint = nullptr;
    // The next ResetGameobjects reads this distance, so the rebuilt side markers stand 20 from the
    // centre.
    point.childDistance = WideSpacing;
}

void PlaceMarkers(const AIBikeTargetPoint& point) {
    const auto place = [](const Ref<SceneObject>& cube, Vec3 position) {
        // Markers or camera spots that have not been built are skipped, so this also works on a
        // half-built point.
        if (cube) cube->SetLocalPosition(position);
    };
    place(point.leftPoint, -WorldRight * point.childDistance);
    place(point.centerPoint, Vec3(0));
    place(point.rightPoint, WorldRight * point.childDistance);
    place(point.leftPointCameraView, point.cornerOffset - WorldRight * point.cornerDistance);
    place(point.rightPointCameraView, point.cornerOffset + WorldRight * point.cornerDistance);
}

void AdjustTargetPointPosition(AIBikeTargetPoint& point, const SceneObject& next) {
    if (!point.green_material) point.green_material = MakeMaterial({.color = colors::Green});
    if (!point.red_material) point.red_material = MakeMaterial({.color = colors::Red});
    // Height is flattened out so that a climb or a drop to the next point does not affect the
    // angle.
    const Vec3 ahead = ProjectOnPlane(next.Position() - point.Object().Position(), WorldUp);
    // Despite its name, the field holds a signed angle in degrees.
    point.sin_value = SignedAngle(point.Object().Forward(), ahead, WorldUp);

    const auto markers = Markers(point);
    // Side -1, 0 or 1 becomes index 0, 1 or 2 of the left-to-right markers. At 15 degrees the side
    // is 1, so the right marker turns green.
    const SceneObject* best = markers[1 + SideOf(point.sin_value, StraightMarker)];
    for (const SceneObject* marker : markers) {
        if (auto* cube = RendererOf(marker))
            cube->material = marker == best ? point.green_material : point.red_material;
    }
}

void DisableMesh(const AIBikeTargetPoint& point) {
    for (const SceneObject* marker : Markers(point)) {
        // Each renderer flips its own state, so markers that differ beforehand still differ
        // afterwards.
        if (auto* cube = RendererOf(marker)) cube->SetEnabled(!cube->IsEnabled());
    }
}

void SpawnArrowsResources(AIBikeTargetPoint& point, const Template& arrow) {
    Log::Info("Spawn Arrow From Resources");
    // The centre marker is dereferenced unchecked and must exist. ArrowOf will only find the new
    // arrow if the marker had no other child before it.
    SceneObject& placed = Instantiate(arrow, *point.centerPoint);
    placed.SetLocalPosition(WorldForward * ArrowLead);
    placed.SetLocalEulerAngles({90, -90, 0});
}

void DestroyArrows(AIBikeTargetPoint& point) {
    Remove(ArrowOf(point));
    point.arrowPointer = nullptr;
}

void CreateCornerCameraView(AIBikeTargetPoint& point) {
    RebuildCube(point, point.leftPointCameraView, "leftPointCameraView");
    RebuildCube(point, point.rightPointCameraView, "rightPointCameraView");
    PlaceMarkers(point);
}

void DrawGizmos(const AIBikeTargetPoint& point, bool selected) {
    const SceneObject& object = point.Object();
    // Without an assigned collider, the one on the point's own object is drawn.
    const BoxCollider& box = point.boxCollider ? *point.boxCollider : object.Get<BoxCollider>();
    Shared<DebugDraw>().Box(object.TransformPoint(box.center), box.size * object.WorldScale(),
                            selected ? colors::Yellow : colors::Green, object.Rotation());
}

void CalculateAngles(BikeTargetHandler& track) {
    constexpr const char* Directions[] = {"left", "front", "right"};
    // Twelve points give indices 0 to 6, and five or fewer give none. The margin also keeps `i +
    // 1` inside the list.
    for (int i = 0; i + UnshiftedPoints < int(track.TargetPoints.size()); ++i) {
        AIBikeTargetPoint& point = *track.TargetPoints[i];
        AdjustTargetPointPosition(point, track.TargetPoints[i + 1]->Object());
        // The shift has a narrower tolerance than the colouring: at 8 degrees the centre marker is
        // green, yet the point still moves to the right.
        const int side = SideOf(point.sin_value, StraightShift);
        track.angle_direction = Directions[1 + side];
        SceneObject& object = point.Object();
        // A childDistance of 20 moves the point 5 along its own right axis. The move starts from
        // the current position, so repeated runs add up.
        object.SetPosition(object.Position() + object.Right() * (float(side) * point.childDistance / 4));
    }
}

void AssignArrows(const BikeTargetHandler& track) {
    for (const Ref<AIBikeTargetPoint>& point : track.TargetPoints) {
        // Links the sprite that BikeTargetHandler::ResetArrowColors later recolours; a point
        // without an arrow keeps its present pointer.
        if (const SceneObject* arrow = ArrowOf(*point)) point->arrowPointer = arrow->Find<WorldSprite>();
    }
}

void SpawnArrowsFromResources(const BikeTargetHandler& track) {
    for (const Ref<AIBikeTargetPoint>& point : track.TargetPoints) SpawnArrowsResources(*point, BuildPlainArrow);
}

void DestroyArrows(const BikeTargetHandler& track) {
    for (const Ref<AIBikeTargetPoint>& point : track.TargetPoints) DestroyArrows(*point);
}

void DisableMeshRenderers(const BikeTargetHandler& track) {
    for (const Ref<AIBikeTargetPoint>& point : track.TargetPoints) DisableMesh(*point);
}

void SpawnCornerCameraViews(const BikeTargetHandler& track) {
    for (const Ref<AIBikeTargetPoint>& point : track.TargetPoints) CreateCornerCameraView(*point);
}

}  // namespace kd::authoring
