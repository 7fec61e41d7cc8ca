#pragma once

#include "content/kit/Kit.h"
#include "foundation/GameState.h"
#include "race_ui/GameplayUIManager.h"

// The pieces of BuildRaceInterface. Each adds its canvases under the controller's object and hands them to it.

namespace kd {
class GameplayUIDisplay;
class Scene;
struct PlayerRank;
}  // namespace kd

namespace kd::race_screens {

void BuildLoadingCards(GameplayUIManager& ui);
void BuildIntro(GameplayUIManager& ui);
void BuildCountdown(GameplayUIManager& ui);
GameplayUIDisplay& BuildHud(GameplayUIManager& ui, Scene& scene);
void BuildPause(GameplayUIManager& ui);
void BuildAnnouncements(GameplayUIManager& ui);
void BuildReviveOffer(GameplayUIManager& ui);

struct ControlSets {
    /// Of every mode; each shows its buttons only in its own.
    std::vector<Ref<SceneObject>> all;
    /// A throttle for the tutorial's first step, in the modes that have none.
    Ref<SceneObject> starter;
};
ControlSets BuildControls(GameplayUIManager& ui);
void BuildTutorial(GameplayUIDisplay& display, const ControlSets& controls);

/// Calls `refresh` with the game state whenever `object` wakes, and on every change of state while it is active.
void WatchState(SceneObject& object, std::function<void(GameState)> refresh);
/// A group that fills `parent`, and is active whenever the condition held at the last change of state.
kit::Widget<RectTransform> GroupWhen(SceneObject& parent, std::function<bool(GameState)> condition);

/// Makes `object` pop in whenever it is activated, and fade out and deactivate itself after `seconds`.
void AddFlash(SceneObject& object, float seconds, std::string clipName = "Flash");
/// A dark band that fades out to both sides, behind what is read over the road.
void AddBand(SceneObject& parent);
/// "07TH", with digits of this height.
kit::Widget<LineLayout> AddPlace(SceneObject& parent, PlayerRank& place, float height);

}  // namespace kd::race_screens
