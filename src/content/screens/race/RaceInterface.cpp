/*
 * Puts the race interface together and holds the helpers its screens share. BuildRaceInterface
 * creates the GameplayUIManager, gives it to the RaceManager and then runs the builders one after
 * another under its object. WatchState and GroupWhen tie objects to the game state, AddFlash
 * animates short notices, and AddBand and AddPlace draw pieces used by several screens.
 */
#include "content/screens/race/RaceInterface.h"

#include "content/screens/race/RaceScreens.h"
#include "foundation/GameStateController.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Tween.h"
#include "race/RaceManager.h"
#include "race_ui/ManagerPanel.h"
#include "race_ui/PlayerRank.h"

namespace kd {
namespace race_screens {
namespace {

class StateWatcher : public Component {
public:
    std::function<void(GameState)> refresh;

private:
    void OnEnable() override {
        // Not the broadcast's own state, which a nested change may have overtaken.
        const auto call = [this](GameState) { refresh(GameStateController::Instance->GetGameState()); };
        Listen(Shared<OnGameStateChanged>().GameEvent, call);
        // Brings the object up to date at once, since changes made while it was inactive did not
        // reach it. The argument is ignored, so an empty one will do.
        call({});
    }
};

}  // namespace

void WatchState(SceneObject& object, std::function<void(GameState)> refresh) {
    object.Add<StateWatcher>().refresh = std::move(refresh);
}

kit::Widget<RectTransform> GroupWhen(SceneObject& parent, std::function<bool(GameState)> condition) {
    const auto group = kit::Group(parent).Hidden();
    // The watcher sits on the parent, not on the group: once hidden, the group would miss the
    // change that should show it again.
    WatchState(parent, [group, condition](GameState state) { group.Object().SetActive(condition(state)); });
    return group;
}

void AddFlash(SceneObject& object, float seconds, std::string clipName) {
    constexpr float Edge = 0.2f;  // seconds
    // `time` runs from 0 to 1 over the clip. With 2.2 seconds, the entrance ends at 0.2 / 2.2,
    // about 0.09, and the fade begins at about 0.91. The smaller of the two ramps sets the alpha.
    const auto drive = [seconds, &group = object.Add<CanvasGroup>()](SceneObject& flash, float time) {
        const float entered = Clamp01(time * seconds / Edge);
        group.alpha = std::min(entered, (1 - time) * seconds / Edge);
        flash.SetLocalScale(Vec3(Lerp(1.25f, 1, Eased(Ease::OutCubic, entered))));
    };
    const AnimationClip::Cue hide{1, [](SceneObject& flash) { flash.SetActive(false); }};
    const AnimationClip clip{.name = std::move(clipName), .length = seconds, .drive = drive, .cues = {hide}};
    object.Add<Animator>(ShareAnimations({.states = {clip}})).unscaledTime = true;
}

void AddBand(SceneObject& parent) {
    // `clear` is the same dark color at alpha 0, so the ends fade without a change of hue.
    const Color dark = kit::palette::Ink.WithAlpha(0.88f), clear = dark.WithAlpha(0);
    const auto piece = [&](float from, float to, Color left, Color right) {
        const auto box = kit::Box(parent, left).Floating();
        box->gradient = right;
        box->horizontalGradient = true;
        box.Rect().anchorMin.x = from;
        box.Rect().anchorMax.x = to;
    };
    piece(0, 0.2f, clear, dark);
    piece(0.2f, 0.8f, dark, dark);
    piece(0.8f, 1, dark, clear);
}

kit::Widget<LineLayout> AddPlace(SceneObject& parent, PlayerRank& place, float height) {
    const auto row = kit::Row(parent, 0).Align(anchor::Top);
    // For a height of 44, each digit is 31.7 wide and the suffix 41.8 by 19.8. Top alignment
    // raises the suffix beside the digits.
    place.RankLeftNumber = kit::Picture(row).Size(height * 0.72f, height);
    place.RankRightNumber = kit::Picture(row).Size(height * 0.72f, height);
    place.RankPostText = kit::Picture(row).Size(height * 0.95f, height * 0.45f);
    return row;
}

}  // namespace race_screens

GameplayUIManager& BuildRaceInterface(Scene& scene, RaceManager& race) {
    using namespace race_screens;
    auto& ui = scene.AddObject("GameplayUIManager").Add<GameplayUIManager>();
    race.gameplay_UIManager = ui;
    race.RaceStartCountDown = 4;  // three lights

    GameplayUIDisplay& display = BuildHud(ui, scene);
    // BuildControls runs first, as an argument, and its result lasts until BuildTutorial returns.
    // The HUD must already exist to supply `display`.
    BuildTutorial(display, BuildControls(ui));
    BuildIntro(ui);
    BuildCountdown(ui);
    BuildAnnouncements(ui);
    BuildPause(ui);
    BuildReviveOffer(ui);
    BuildLoadingCards(ui);
    ui.ManagerPopupPanel = BuildManagerPanel(ui.Object(), false).Object().Get<Canvas>();
    return ui;
}

}  // namespace kd
