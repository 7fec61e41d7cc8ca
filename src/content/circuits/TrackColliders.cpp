#include "content/circuits/TrackParts.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"

namespace kd::circuits {
namespace {

// A thin or a low fence leaks bikes.
constexpr float FenceThickness = 4;
constexpr float FenceHeight = 10;
constexpr float FenceLift = 3;
/// How far the solid fence stands in front of the hoardings, so that a tail or a knee that reaches past the bike's hull
/// stops short of the print, and a panel's chord on the inside of a bend does not leave the wall's curve open.
constexpr float FenceSkin = 0.2f;
constexpr float BendPanelLength = 5;
constexpr float StraightPanelLength = 40;
constexpr float PanelOverlap = 2;
/// A climbing bend is twisted, which one wide pair of triangles would turn into bumps.
constexpr float LaneWidth = 6;

/// One collider for each kind of ground.
class Surfaces {
public:
    Surfaces(SceneObject& parent, const CentreLine& line) : parent_(parent), line_(line) {}

    void Lay(const char* tag, Stretch along, float fromOffset, float toOffset) {
        const float left = std::min(fromOffset, toOffset), right = std::max(fromOffset, toOffset);
        MeshCollider& collider = ColliderOf(tag);
        const auto first = std::uint32_t(collider.vertices.size());
        collider.vertices.insert(collider.vertices.end(),
                                 {line_.Point(along.to, left), line_.Point(along.to, right),
                                  line_.Point(along.from, right), line_.Point(along.from, left)});
        collider.indices.insert(collider.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

private:
    MeshCollider& ColliderOf(std::string_view tag) {
        MeshCollider*& collider = colliders_[tag];
        if (!collider) {
            SceneObject& object = parent_.AddChild(std::string(tag));
            object.tag = tag;
            collider = &object.Add<MeshCollider>();
            collider->isStatic = true;
        }
        return *collider;
    }

    SceneObject& parent_;
    const CentreLine& line_;
    std::map<std::string_view, MeshCollider*> colliders_;
};

void AddGround(SceneObject& parent, const Circuit& circuit) {
    Surfaces surfaces(parent, circuit.line);
    const std::vector<Stretch> lanes = Stretch{-circuit.RoadEdge(), circuit.RoadEdge()}.Split(LaneWidth);
    for (const Stretch slice : circuit.Slices()) {
        for (const Stretch lane : lanes) surfaces.Lay(tags::Road, slice, lane.from, lane.to);
        for (const float side : BothSides) {
            const bool loose = circuit.plan.theme.arid || circuit.HasGravel(slice.Middle(), side);
            surfaces.Lay(circuit.HasKerb(slice.Middle()) ? tags::Kerb : tags::Road, slice, side * circuit.RoadEdge(),
                         side * circuit.ShoulderEdge());
            surfaces.Lay(loose ? tags::Sand : tags::Grass, slice, side * circuit.ShoulderEdge(),
                         side * (circuit.FenceOffset() + FenceThickness));
        }
    }
}

void AddFences(SceneObject& parent, const Circuit& circuit) {
    // With any friction a bike that brushes the fence sticks to it.
    const auto slippery = std::make_shared<PhysicMaterial>(PhysicMaterial{.friction = 0});
    const auto addPanel = [&](Stretch along, float side, float overlap) {
        const float offset = side * (circuit.FenceOffset() - FenceSkin);
        const Vec3 from = circuit.line.Point(along.from, offset), to = circuit.line.Point(along.to, offset);
        SceneObject& panel = parent.AddChild("Fence", (from + to) / 2.0f, LookRotation(to - from));
        panel.tag = tags::Fence;
        panel.layer = layers::Fence;
        auto& box = panel.Add<BoxCollider>();
        box.isStatic = true;
        box.material = slippery;
        box.center = {side * FenceThickness / 2, FenceLift, 0};
        box.size = {FenceThickness, FenceHeight, glm::distance(from, to) + overlap};
    };
    for (const Bend& bend : circuit.line.Bends()) {
        for (const float side : BothSides) {
            for (const Stretch panel : Stretch{bend.start - bend.approach, bend.start}.Split(StraightPanelLength)) {
                addPanel(panel, side, 0);
            }
            // On the inside of a bend a longer panel would jut out; on the outside it closes the gap behind the next.
            for (const Stretch panel : Stretch{bend.start, bend.end}.Split(BendPanelLength)) {
                addPanel(panel, side, side == bend.Side() ? 0 : PanelOverlap);
            }
        }
    }
}

}  // namespace

void AddColliders(SceneObject& parent, const Circuit& circuit) {
    AddGround(parent.AddChild("Ground"), circuit);
    AddFences(parent.AddChild("Fences"), circuit);
}

BoxCollider& AddVolume(SceneObject& object, float width, float length) {
    object.layer = layers::Zone;
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.isStatic = true;
    box.center = {0, FenceLift, 0};
    box.size = {width, FenceHeight, length};
    return box;
}

}  // namespace kd::circuits
