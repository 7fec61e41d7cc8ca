#include "content/circuits/TrackParts.h"
#include "content/circuits/scenery/TrackProps.h"
#include "content/models/RiderModel.h"
#include "foundation/GameLayers.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "race/FinishCollider.h"
#include "race/PodiumHandler.h"
#include "race/TrackPoint.h"

namespace kd::circuits {
namespace {

/// From the fence: the podium stands in the pit lane.
constexpr float PodiumSetback = 10;
constexpr float PodiumDistance = 40;
const Vec3 PodiumEye{0.6f, 1.5f, -7.2f};
/// The middle of the riders on their plinths, and half their reach, fronts of the plinths included.
const Vec3 PodiumSubject{0, 1.5f, 0};
const Vec2 PodiumReach{2.6f, 1.75f};
constexpr float PodiumRoom = 1.08f;
/// What the complete screen leaves clear of its panels, in the interface's units: below the headline, above the
/// licence card and left of the results card.
constexpr float PanelsTop = 90, PanelsBottom = 230, PanelsRight = 530, PanelsLeft = 20;

const std::vector<Color> PartyColors{Color::Hex(0xffd23c), Color::Hex(0xff4a3d), Color::Hex(0x3cc8ff),
                                     Color::Hex(0x6dff7a), colors::White};

/// The finish pole shows from the start, and every lap begins by passing it. This volume, half a lap away, keeps its
/// banner and its celebration for the end of the last.
class FinalLapGate final : public Component {
public:
    static constexpr float Length = 12;

    Ref<Collider> volume;
    Ref<SceneObject> banner;

private:
    void OnTriggerEnter(Collider& other) override {
        const auto* rider = other.Object().FindInParents<TrackPoint>();
        if (!rider || !rider->isPlayer) return;
        if (float(rider->lapsCompleted + 1) <= Shared<GameplayData>().TotalLaps) return;
        volume->SetEnabled(true);
        banner->SetActive(true);
    }
};

void AddSparkFountain(SceneObject& parent, Vec3 position) {
    auto& sparks = parent.AddChild("Fountain", position, Euler(-90, 0, 0)).Add<ParticleSystem>();
    sparks.palette = PartyColors;
    sparks.drawDistance = 250;
    sparks.burst = 40;
    sparks.emissionRate = 70;
    sparks.coneAngle = 12;
    sparks.lifetime = 1.6f;
    sparks.startSpeed = 15;
    sparks.startSize = 0.55f;
    sparks.endTint = colors::White.WithAlpha(0.6f);
    sparks.stretch = 0.07f;
    sparks.acceleration = {0, -9, 0};
}

void AddConfetti(SceneObject& podium) {
    auto& confetti = podium.AddChild("Confetti", {0, 5, -1.5f}, Euler(90, 0, 0)).Add<ParticleSystem>();
    confetti.texture = Texture::FromBitmap(Bitmap(1, 1, colors::White));
    confetti.palette = PartyColors;
    confetti.maxParticles = 300;
    confetti.emissionRate = 70;
    confetti.boxSize = {9, 4, 1};
    confetti.coneAngle = 30;
    confetti.lifetime = 4;
    confetti.startSpeed = 1.4f;
    confetti.startSize = 0.05f;
    confetti.endTint = colors::White;
    confetti.spin = 400;
}

/// Frames the podium in the part of the screen that the complete screen's panels leave clear, whatever its shape.
void AddPodiumCamera(SceneObject& podium) {
    const Vec2 screen = Shared<Device>().screenSize;
    const float units = std::min(screen.x / Canvas::ReferenceSize.x, screen.y / Canvas::ReferenceSize.y);
    const float left = PanelsLeft * units / screen.x, right = 1 - PanelsRight * units / screen.x;
    const float top = PanelsTop * units / screen.y, bottom = 1 - PanelsBottom * units / screen.y;
    const float distance = glm::distance(PodiumEye, PodiumSubject), aspect = screen.x / screen.y;
    const float spread = PodiumRoom * std::max(PodiumReach.y / (distance * (bottom - top)),
                                               PodiumReach.x / (distance * (right - left) * aspect));
    SceneObject& object = podium.AddChild("PodiumCamera", PodiumEye, LookRotation(PodiumSubject - PodiumEye));
    AddCamera(object, 2 * RadToDeg * std::atan(spread)).shift = {left + right - 1, 1 - top - bottom};
}

SceneObject& AddPodiumModel(SceneObject& parent, PodiumStyle style, Color accent) {
    SceneObject& model = parent.AddChild("PodiumModel");
    AddPodiumLooks(model, style, accent);
    auto& podium = model.Add<Podium>();
    for (const Vec3 place : PodiumPlaces)
        podium.bikerPosition.emplace_back(model.AddChild("Place", place, Euler(0, 180, 0)));
    return model;
}

}  // namespace

SceneObject& AddStartPole(SceneObject& parent, const CentreLine& course) {
    SceneObject& pole = parent.AddChild("StartPole", course.Point(LineGap), course.Facing(0));
    AddStartBanner(pole);
    return pole;
}

SceneObject& AddFinishPole(SceneObject& parent, const Circuit& circuit, const CentreLine& course) {
    SceneObject& pole = parent.AddChild("FinishPole", course.Point(-LineGap), course.Facing(0));
    pole.SetActive(false);
    pole.tag = tags::Finish;
    SceneObject& banner = pole.AddChild("FinalLap");
    banner.SetActive(false);
    AddFinishBanner(banner);
    BoxCollider& volume = AddVolume(pole, 2 * circuit.FenceOffset(), 2 * LineGap);
    volume.isStatic = false;
    volume.SetEnabled(false);

    const float halfway = course.Length() / 2;
    SceneObject& gate = parent.AddChild("FinalLapGate", course.Point(halfway), course.Facing(halfway));
    AddVolume(gate, 2 * circuit.FenceOffset(), FinalLapGate::Length);
    auto& finalLap = gate.Add<FinalLapGate>();
    finalLap.volume = volume;
    finalLap.banner = banner;

    SceneObject& fireworks = pole.AddChild("Fireworks");
    fireworks.SetActive(false);
    for (const float side : BothSides) {
        for (const float along : {-60, -25, 25, 60})
            AddSparkFountain(fireworks, {side * circuit.ShoulderEdge(), 0, along});
    }
    pole.Add<FinishCollider>().fireWorks = fireworks;
    return pole;
}

SceneObject& AddPodium(SceneObject& parent, const Circuit& circuit) {
    const float side = circuit.PitSide();
    SceneObject& place =
        parent.AddChild("Podium", circuit.line.Point(PodiumDistance, side * (circuit.FenceOffset() + PodiumSetback)),
                        Euler(0, circuit.line.Heading(0) + side * 90, 0));
    place.SetActive(false);
    auto& handler = place.Add<PodiumHandler>();
    handler.bikerVictory = VictoryRider();
    for (const PodiumStyle style : {PodiumStyle::Steps, PodiumStyle::Drums}) {
        handler.podiumModel.emplace_back(AddPodiumModel(place, style, circuit.plan.theme.palette.accent));
    }
    AddPodiumCamera(place);
    // The ceremony is lit from the front, whatever the hour, and from the side that has no mast to shade it.
    Environment& stage = place.Add<SceneEnvironment>().environment;
    stage.sun.direction = place.TransformDirection({-0.3f, -0.6f, 0.75f});
    stage.ambient.equator = stage.ambient.sky;
    AddConfetti(place);
    return place;
}

}  // namespace kd::circuits
