/*
 * Sorts what enters and leaves the zone by tag: a player toggles a banner, a computer rider has
 * flags and brakes set on its BikeControl. Admit and Release form a pair, so whatever entry
 * switches on for a rider has to be switched off for it on exit.
 */
#include "race/Indicators.h"

#include "bike/BikeControl.h"
#include "foundation/GameLayers.h"
#include "platform/physics/Collider.h"
#include "race_ui/GameplayUIDisplay.h"

namespace kd {
namespace {

bool IsPlayer(const SceneObject& object) {
    return object.tag == tags::Player && object.layer == layers::Player;
}

// Null for an object without the computer rider's tag or with no BikeControl to be found; both
// callers then do nothing.
BikeControl* ComputerRider(const SceneObject& object) {
    return object.tag == tags::AIPlayer ? object.FindInParents<BikeControl>() : nullptr;
}

void ShowBanner(bool show, IndicatorType type) {
    if (GameplayUIDisplay::instance) GameplayUIDisplay::instance->HideAndShowIndicators(show, type);
}

}  // namespace

void Indicators::OnTriggerEnter(Collider& other) {
    _otherGameObject = other.Object();
    if (IsPlayer(other.Object())) {
        if (indicateType != IndicatorType::AIBrake) ShowBanner(true, indicateType);
    } else if (BikeControl* rider = ComputerRider(other.Object())) {
        Admit(*rider);
    }
}

void Indicators::OnTriggerExit(Collider& other) {
    // On any layer, or a player who crashed in the zone would leave it with the banner still up.
    if (other.Object().tag == tags::Player) {
        ShowBanner(false, indicateType);
    } else if (BikeControl* rider = ComputerRider(other.Object())) {
        Release(*rider);
    }
}

void Indicators::Admit(BikeControl& rider) {
    if (indicateType == IndicatorType::BoostZone) isBoostZone = rider.isBoostZone = true;
    if (indicateType != IndicatorType::AIBrake) return;

    rider.IsinBrankeZone = true;
    // The sharp turn takes precedence when both flags are set. With neither, the rider is only
    // marked as being in the zone.
    if (isSharpTurn) {
        rider.isSharpTurn = true;
        rider.ApplySharpTurnBrakes(true);
    } else if (isReduceSpeed) {
        rider.ApplyAiBrakes(true);
    }
}

void Indicators::Release(BikeControl& rider) const {
    if (indicateType == IndicatorType::BoostZone) rider.isBoostZone = false;
    if (indicateType != IndicatorType::AIBrake) return;

    // Both kinds of braking are lifted without asking which was applied, so the exit does not
    // depend on the zone's flags.
    rider.ApplyAiBrakes(false);
    rider.ApplySharpTurnBrakes(false);
    rider.isSharpTurn = false;
    rider.IsinBrankeZone = false;
}

}  // namespace kd
