#include "content/circuits/TrackParts.h"
#include "content/circuits/scenery/TrackProps.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "race/Indicators.h"
#include "race/ManualShiftTrigger.h"

namespace kd::circuits {
namespace {

/// Gentler bends get no banner.
constexpr float BannerDegrees = 50;
constexpr float BannerLead = 110;

// A computer rider reads its speed limit on entering a brake zone, so it takes a chain of them to keep it slow.
constexpr float BrakeLinkPitch = 20;
constexpr float BrakeLinkLength = 16;
constexpr float SharpTurnLead = 10;
/// A sharp-turn zone lets the very fastest bikes through unchecked, so plain brake zones come first.
constexpr float BrakeLead = 50;
/// The throttle is opened again this far before the end of the bend.
constexpr float ExitLead = 70;
/// How far the road may stray from a straight line through a bend that is taken flat out.
constexpr float FlatOutSagitta = 8;
constexpr float FlatOutRadius = 95;

constexpr float MinPadStraight = 170;
/// A pad lies just out of a bend and off the middle of the road, so that taking it is a choice.
constexpr float PadSetback = 25;
constexpr float PadOffset = 5;

SceneObject& Place(SceneObject& parent, const char* name, const CentreLine& course, float distance, float offset = 0) {
    return parent.AddChild(name, course.Point(distance, offset), course.Facing(distance));
}

Indicators& AddZone(SceneObject& parent, const Circuit& circuit, const CentreLine& course, Stretch along,
                    IndicatorType type) {
    SceneObject& object = Place(parent, "Zone", course, along.Middle());
    auto& zone = object.Add<Indicators>();
    zone.indicateType = type;
    zone.collider = AddVolume(object, 2 * circuit.FenceOffset(), along.Length());
    // The player would take these for turn zones, and have the banner shown or hidden by them.
    if (type == IndicatorType::AIBrake || type == IndicatorType::BoostZone) object.layer = layers::OpponentZone;
    return zone;
}

bool NeedsBraking(const Bend& bend) {
    const float sagitta = bend.radius * (1 - std::cos(bend.Degrees() * DegToRad / 2));
    return bend.radius < FlatOutRadius && sagitta > FlatOutSagitta;
}

void AddBrakeZones(SceneObject& parent, const Circuit& circuit, const CentreLine& course) {
    for (const Stretch link : Stretch{0, course.Length()}.Split(BrakeLinkPitch)) {
        float lead = INFINITY;
        for (const Bend& bend : course.Bends()) {
            if (NeedsBraking(bend) && link.to < bend.end - ExitLead) lead = std::min(lead, bend.start - link.from);
        }
        if (lead > BrakeLead) continue;
        Indicators& zone =
            AddZone(parent, circuit, course, {link.from, link.from + BrakeLinkLength}, IndicatorType::AIBrake);
        zone.isReduceSpeed = true;
        zone.isSharpTurn = lead <= SharpTurnLead;
    }
}

void AddBoostPad(SceneObject& parent, const CentreLine& course, float distance, float offset) {
    SceneObject& pad = Place(parent, "ManualShiftTrigger", course, distance, offset);
    AddVolume(pad, BoostPadSize.x, BoostPadSize.y);
    pad.Add<ManualShiftTrigger>();
    AddBoostPadLooks(pad);
}

}  // namespace

void AddZones(SceneObject& parent, const Circuit& circuit, const CentreLine& course) {
    AddBrakeZones(parent, circuit, course);

    const Bend* before = &course.Bends().back();
    for (const Bend& bend : course.Bends()) {
        const float exit = bend.start - bend.approach;
        if (bend.Degrees() > BannerDegrees) {
            AddZone(parent, circuit, course, {std::max(bend.start - BannerLead, exit), bend.start},
                    bend.turn == Turn::Left ? IndicatorType::Left : IndicatorType::Right);
        }
        if (bend.approach > MinPadStraight) AddBoostPad(parent, course, exit + PadSetback, -before->Side() * PadOffset);
        before = &bend;
    }
}

}  // namespace kd::circuits
