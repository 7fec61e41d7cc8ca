#pragma once

#include "platform/scene/Scene.h"

namespace kd {

class GameplayUIManager;
class ManagerPanel;
class RaceManager;

/// The race scene's interface, from the loading card to the pause panel and the revive offer.
/// The result panels and the pop-ups are added under the controller's object, and handed to it, by their own builders.
GameplayUIManager& BuildRaceInterface(Scene& scene, RaceManager& race);

/// A bike's share of the interface: the player's gauges, or a computer rider's rank badge, and the rider's flag.
/// The bike already carries its BikeControl and TrackPoint.
void AddBikeInterface(SceneObject& bike, bool isPlayer);

/// The race manager's message box and reward pop-up, on a disabled canvas. With `tapToContinue`, a tap anywhere
/// answers the box, as the upgrade tutorial wants.
ManagerPanel& BuildManagerPanel(SceneObject& parent, bool tapToContinue);

}  // namespace kd
