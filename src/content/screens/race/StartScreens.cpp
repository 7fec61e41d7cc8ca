/*
 * Builds what comes before the riding: the intro with the circuit's name and a skip button, and
 * the countdown with its start lights and the GO banner. The intro looks after itself by watching
 * the game state. The countdown is mostly handed over: its canvas starts disabled, and the light
 * steps, the counter and the fading animator are stored in the manager to be driven from there.
 * The GO banner is apart from both and appears on the race-started event.
 */
#include "content/screens/race/RaceScreens.h"
#include "menus/widgets/FadeHandler.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "presentation/camera/CinematicCameraSystem.h"
#include "race/TracksDetails.h"

namespace kd::race_screens {
namespace {

using kit::Type;
namespace palette = kit::palette;

constexpr int Lamps = 3;
constexpr float LampSize = 72;
constexpr Shape Disc{.radius = 1000};

/// A row of lamp places, the first `count` of them filled.
kit::Widget<LineLayout> AddLamps(SceneObject& gantry, int count, Color color, bool lit) {
    const auto row = kit::Row(gantry, 22);
    for (int i = 0; i < Lamps; ++i) {
        const auto place = kit::Group(row).Size(LampSize, LampSize);
        // An unfilled place is still added at full size, so a lit lamp sits exactly over its dark
        // one: with a count of 1, the left place is filled and two stay empty.
        if (i >= count) continue;
        if (lit) kit::Box(place, color.WithAlpha(0.6f), {.radius = 1000, .blur = 30}).Fill(Edges::All(-6));
        kit::Box(place, color, Disc)->gradient = color.Scaled(0.7f);
        kit::Box(place, colors::White.WithAlpha(lit ? 0.45f : 0.08f), Disc)
            .At(anchor::Top, 0, -6)
            .Size(44, 30)
            ->gradient = colors::White.WithAlpha(0);
    }
    return row;
}

// The waiting state drives nothing, so the alpha stays at the 0 that BuildCountdown gives it. The
// fade-out holds full alpha for 0.85 of 1.5 s, about 1.28 s, and fades in the last 0.22 s.
AnimationSetPtr CountdownFades() {
    const auto fade = [](std::string name, float seconds, std::vector<AnimationKeys::Key> alphas) {
        const auto drive = [keys = AnimationKeys{alphas}](SceneObject& lights, float time) {
            lights.Get<CanvasGroup>().alpha = keys.At(time).x;
        };
        return AnimationClip{.name = std::move(name), .length = seconds, .drive = drive};
    };
    using enum AnimationTransition::When;
    // The fade-out is asked for as the last light comes on, and that light has to be seen for its whole time.
    return ShareAnimations({.states = {{.name = "Waiting"},
                                       fade("In", 0.4f, {{0, Vec3(0)}, {1, Vec3(1)}}),
                                       fade("Out", 1.5f, {{0.85f, Vec3(1)}, {1, Vec3(0)}})},
                            .transitions = {{.to = "In", .when = Triggered, .parameter = "FadeIn"},
                                            {.to = "Out", .when = Triggered, .parameter = "FadeOut"}}});
}

}  // namespace

void BuildIntro(GameplayUIManager& ui) {
    constexpr float BarHeight = 84;
    const auto canvas = kit::Canvas(ui.Object(), "Intro");
    const auto intro = GroupWhen(canvas, [](GameState state) { return state == GameState::CUTSCENE; });
    auto& fade = kit::Scrim(intro, 0).Object().Add<FadeHandler>();
    // The fade covers the whole intro, and would otherwise take the taps meant for the skip
    // button.
    fade.Object().Get<Image>().SetBlocksTouch(false);

    const auto top = kit::Box(intro, palette::Ink).At(anchor::Top).Height(BarHeight).Wide();
    const auto names = kit::Row(top, 20).Fill(Edges::Sides(kit::Margin)).Align(anchor::Left);
    kit::Icon(names, "map-marker", 36, palette::Accent);
    // This is a local holder for the two labels. The watcher keeps a copy of it, and fills in the
    // names from the track that is current when it runs.
    TracksDetails track;
    track.trackName = kit::Label(names, "", Type::Title).Named("intro.circuit");
    track.country = kit::Label(names, "", Type::Heading).Tint(palette::Muted);
    WatchState(intro,
               [track, &ui](GameState) { track.SetCountryAndCityNames(TrackNames(ui.gamePlayData.CurrentTrack)); });

    const auto bottom = kit::Box(intro, palette::Ink).At(anchor::Bottom).Height(BarHeight).Wide();
    const auto skip = kit::Button(bottom, "intro.skip", "SKIP", kit::Style::Secondary, "skip-next");
    skip.At(anchor::Right, -kit::Margin).Size(170, kit::MinControl)->keys = {Key::Space, Key::Enter, Key::Escape};
    skip.OnTap(ui, [] {
        // Without a cinematic camera in the scene the tap does nothing.
        if (auto* cameras = Scenes::FindFirst<CinematicCameraSystem>()) cameras->SkipCinematic();
    });
}

void BuildCountdown(GameplayUIManager& ui) {
    const auto canvas = kit::Canvas(ui.Object(), "CountDown", kit::order::Hud + 1);
    canvas->SetEnabled(false);
    ui.CountDownPanel = canvas;
    const auto lights = kit::Group(canvas, "lights").At(anchor::Top, 0, -58).Size(330, 112);
    lights.Object().Add<CanvasGroup>().alpha = 0;
    ui.CountdownFadePanel = lights.Object().Add<Animator>(CountdownFades());

    const auto gantry = kit::Box(lights, palette::Ink.WithAlpha(0.92f), {.radius = 56});
    kit::Box(gantry, palette::Line, {.radius = 56, .stroke = 3});
    // These dark lamps are not one of the steps, so they stay behind whichever step is lit.
    AddLamps(gantry, Lamps, Color::Hex(0x2a2430), false);

    // The order is the sequence of the lights. Index 0 is the frame, 1 to 4 are one, two, three
    // and again three red lamps, and 5 is three green ones.
    auto& steps = ui.CountDownLight.Light_Reference;
    steps.push_back(kit::Box(gantry, palette::Accent, {.radius = 56, .stroke = 3}).Hidden());
    for (const int count : {1, 2, Lamps, Lamps})
        steps.push_back(AddLamps(gantry, count, Color::Hex(0xff2a1a), true).Hidden());
    steps.push_back(AddLamps(gantry, Lamps, palette::Good, true).Hidden());
    // The disc behind the counter is a child of the first step, so it is shown and hidden with
    // that step. The counter's label is not, and has to be cleared on its own.
    kit::Box(*steps.front(), palette::Ink.WithAlpha(0.92f), Disc).At(anchor::Top, 0, -120).Size(100, 100);
    ui.CountDownLight.Counter =
        kit::Label(lights, "", Type::Hero).At(anchor::Top, -2, -120).Size(100, 100).Named("race.countdown");

    // The banner goes under the gameplay control panel, so that field must be set before this
    // function is called.
    const auto go = kit::Group(ui.GameplayControlPanel->Object()).At(anchor::Top, 0, -140).Size(420, 110).Hidden();
    AddBand(go);
    kit::Label(go, "GO", Type::Hero).Tint(palette::Good)->fontSize = 100;
    AddFlash(go, 0.9f);
    Shared<OnRaceStarted>().GameEvent.Subscribe(ui, [go] { go.Object().SetActive(true); });
}

}  // namespace kd::race_screens
