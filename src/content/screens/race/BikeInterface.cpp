#include "content/kit/Kit.h"
#include "content/screens/race/RaceInterface.h"
#include "content/screens/race/RaceScreens.h"
#include "foundation/data/Data.h"
#include "platform/render/WorldText.h"
#include "race/TrackPoint.h"
#include "race_ui/BikeStatsUI.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/RadarHUD.h"

namespace kd {
namespace {

using kit::Type;
namespace palette = kit::palette;

constexpr float DialSize = 168;
constexpr float DialSweep = 265;  // degrees: all that the needle travels
/// Turns the needle's travel, from 175 degrees anticlockwise to 90 clockwise, to lie evenly about the top.
constexpr float NeedleOffset = -42.5f;

/// An arc that spans the dial at a fill of `full`.
kit::Widget<Image> AddArc(SceneObject& dial, Color color, float inset, float width, float full = 1) {
    const auto arc = kit::Box(dial, color, {.radius = 1000, .stroke = width}).Fill(Edges::All(inset));
    arc->fillMethod = FillMethod::Radial;
    arc->fillStart = -DialSweep / 2;
    arc->fillSweep = DialSweep / full;
    return arc;
}

/// A mark at the dial's rim, which turns about its middle.
kit::Widget<Image> AddHand(SceneObject& dial, Color color, Vec2 size, float inset) {
    const auto mark = kit::Box(dial, color).Size(size.x, size.y);
    mark.Rect().pivot.y = 1 - (DialSize / 2 - inset) / size.y;
    return mark;
}

/// How far in from the right the dial sits: between the brake and the steering buttons, next to the lone pedal in
/// the corner, or in the corner under the boost meter when the pedals are hidden. Clear of the road ahead either way.
float DialInset(const GameControls& controls) {
    if (controls.ControlMode == ControlMode::pc_keyboard) return 12;
    const bool brakeInside =
        controls.ControlMode == ControlMode::tap ||
        (controls.ControlMode == ControlMode::swipe && controls.AccelerationType == AccelerationTypes::MANUAL_RACE);
    return brakeInside ? 334 : 180;
}

void AddDial(SceneObject& canvas, BikeStatsUI& stats) {
    const auto dial = kit::Box(canvas, palette::Glass, {.radius = 1000}).Size(DialSize, DialSize);
    race_screens::WatchState(dial, [dial](GameState) {
        dial.At(anchor::BottomRight, -DialInset(*Shared<GameplayData>().ControlSetting), 16);
    });
    stats.SpeedoMeterCanvas = dial.Object().Add<CanvasGroup>();
    stats.SpeedoMeterCanvas->alpha = 0;

    BikeUIClass& gauges = stats.BikeUI;
    AddArc(dial, palette::Line.WithAlpha(0.7f), 6, 10);
    gauges.rpmImage = AddArc(dial, palette::Gold, 6, 10, BikeStatsUI::FullRpmFill);
    gauges.rpmImage->gradient = palette::Accent;
    gauges.rpmImage->horizontalGradient = true;
    // The boost takes the bike past its top speed.
    gauges.speedImage = AddArc(dial, palette::Sky, 19, 3, BikeStatsUI::FullSpeedFill * 1.15f);
    constexpr int Ticks = 10;
    for (int tick = 1; tick < Ticks; ++tick) {
        AddHand(dial, palette::Ink, {2, 12}, 5)
            .Object()
            .SetLocalEulerAngles({0, 0, DialSweep * (float(tick) / Ticks - 0.5f)});
    }
    const auto travel = kit::Group(dial);
    travel.Object().SetLocalEulerAngles({0, 0, NeedleOffset});
    gauges.tachometerNeedle = AddHand(travel, palette::Paper, {4, 26}, 2);

    gauges.speedText = kit::Label(dial, "0", Type::Hero).At(anchor::Center, -2, 10).Named("race.speed");
    gauges.speedText->fontSize = 56;
    gauges.unitText =
        kit::Label(dial, "", Type::Tag).At(anchor::Center, 0, -24).Tint(palette::Muted).Named("race.unit");
    gauges.GearText = kit::Label(dial, "N", Type::Title).At(anchor::Bottom, -1, 2).Named("race.gear");
    gauges.GearText->fontSize = 36;
}

/// The display behind the windscreen.
void AddCockpitMeter(SceneObject& bike, BikeUIClass& gauges) {
    const auto canvas = kit::Canvas(bike, "CockpitMeter", kit::order::Hud);
    canvas->SetEnabled(false);
    gauges.MeterHUDCanvas = canvas;
    const auto meter =
        kit::Box(canvas, palette::Ink.WithAlpha(0.92f), {.radius = 14}).At(anchor::Bottom, 0, 16).Size(220, 76);
    kit::Box(meter, palette::Sky.WithAlpha(0.7f), {.radius = 14, .stroke = 2});
    const auto row = kit::Row(meter, 8).Padding(Edges::Sides(16));
    gauges.MeterGearText = kit::Label(row, "", Type::Title).Width(30).Tint(palette::Good);
    gauges.MeterHUDSpeedText = kit::Label(row, "", Type::Title).Flex().Align(anchor::Right).Named("race.meter");
    gauges.SpeedUnitText = kit::Label(row, "", Type::Tag).Tint(palette::Sky);
}

void AddBadge(SceneObject& bike) {
    // A little less than the chase camera's distance: a rider's badge goes as the player passes him.
    constexpr float NearFade = 4.5f;
    SceneObject& badge = bike.AddChild("RankBadge", {0, 2, 0});
    badge.SetLocalScale(Vec3(1.5f));
    auto& radar = badge.Add<OpponentRadarHUD>();
    radar.trackPoint = bike.Get<TrackPoint>();
    if (!Data::gameSaveData.radars) radar.activationDistance = 0;

    const auto addSprite = [&](float x, Vec2 size, int order) -> WorldSprite& {
        auto& sprite = badge.AddChild("Sprite", {x, 0, -0.01f * float(order)}).Add<WorldSprite>();
        sprite.size = size;
        sprite.order = order;
        sprite.nearFade = NearFade;
        return sprite;
    };
    radar.radarBg = addSprite(0, {0.6f, 0.22f}, 0);
    radar.radarBg->color = palette::Ink.WithAlpha(0.85f);
    radar.leftNumberRenderer = addSprite(-0.2f, Vec2(0.15f), 1);
    radar.rightNumberRenderer = addSprite(-0.085f, Vec2(0.15f), 1);
    radar.flagRenderer = addSprite(0.15f, {0.24f, 0.18f}, 1);
    radar.playerNameText = badge.AddChild("Name", {0, 0.22f, 0}).Add<WorldText>();
    radar.playerNameText->size = 0.19f;
    radar.playerNameText->nearFade = NearFade;
}

}  // namespace

void AddBikeInterface(SceneObject& bike, bool isPlayer) {
    auto& stats = bike.Add<BikeStatsUI>();
    if (!isPlayer) return AddBadge(bike);

    bike.Add<PlayerRadarHUD>().trackPoint = bike.Get<TrackPoint>();
    stats.UIUpdateGameStates = {GameState::COUNT_DOWN, GameState::GAMEPLAY};
    AddDial(kit::Canvas(bike, "Gauges", kit::order::Hud), stats);
    AddCockpitMeter(bike, stats.BikeUI);
    if (GameplayUIDisplay::instance) stats.BikeUI.lapsText = GameplayUIDisplay::instance->lapCountText;
}

}  // namespace kd
