/*
 * Loads the real race scene and checks its interface through the same widgets, keys and touches
 * that a player uses. The fixture prepares the shared data, loads the scene and waits until the
 * race runs, so each test begins in the middle of play. Tests then press widgets by id, raise
 * events or set bike values, and read back texts, the bike's input record, the game state or the
 * time scale. A pause stops time and a restart brings a new race, so later steps depend on the
 * state the earlier ones left.
 */
#include "bike/BikeControl.h"
#include "bike/InputController.h"
#include "content/Game.h"
#include "foundation/data/PlayerNames.h"
#include "platform/audio/Audio.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "race/GameManager.h"
#include "race/Indicators.h"
#include "race/LevelSetup.h"
#include "race/RaceManager.h"
#include "race/RankManager.h"
#include "race_ui/BikeStatsUI.h"
#include "race_ui/GameplayUIDisplay.h"
#include "race_ui/GameplayUIManager.h"
#include "race_ui/PausePanel.h"
#include "race_ui/RadarHUD.h"
#include "race_ui/spare/RPM_Control.h"
#include "services/WatchRewardedVideo.h"
#include "support/PlayerDataTest.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using testing::UnorderedElementsAreArray;

/// The real race scene, with a career race that has just begun.
class RaceInterfaceTest : public WidgetTest<PlayerDataTest> {
protected:
    // The mode, the level and the names are in place before the scene loads, so the race starts
    // with them.
    RaceInterfaceTest() {
        InstallGame();
        race.gameMode = GameModes::CAMPAIGN;
        race.IsTutorial = false;
        SetUpCareerLevel(0);
        Shared<PlayerNames>().GenerateNames();
        Scenes::Load(NameOf(Scene_Type::Tarmix_Gameplay));
        // A constructor cannot use the fatal ASSERT macros of GoogleTest, so a race that does not
        // start is reported here and the test body still runs.
        EXPECT_TRUE(RunUntil([] { return State() == GameState::GAMEPLAY; }, 30));
        RunFor(0.5f);
    }

    static GameState State() { return GameStateController::Instance->GetGameState(); }
    static GameplayUIManager& Manager() { return *GameplayUIManager::Instance; }
    // Looked up on every call and not kept, because a restart from the pause brings a new race.
    static BikeControl& Bike() { return *Manager().bike_controller; }
    static BikeInputBase& Record() { return *Bike().BikeInput; }

    static Vec2 CenterOf(std::string_view id) { return Shared<Ui>().FindWidget(id).value().rect.Center(); }
    // Taps the centre of the widget and then waits half a second, so that what the tap starts can
    // finish before the test reads it.
    void Press(std::string_view id) {
        Tap(CenterOf(id));
        RunFor(0.5f);
    }
    // Writes the choice to both copies of the control setting, then resumes so that the running
    // race takes it up. The resume also ends the pause that the layout test leaves behind after
    // each screen.
    void SetControls(ControlMode mode, AccelerationTypes throttle = AccelerationTypes::MANUAL_RACE) {
        *race.ControlSetting = *Shared<GameData>().ControlSetting = {throttle, mode};
        Manager().ResumeGame();
        Frames();
    }
    static void Announce(const AcknowledgeData& announcement) {
        Shared<OnAcknowledgeChanged>().InvokeEvent(announcement);
    }

    /// The controls that can be used now, after checking that each is large enough, on the screen and on its own.
    static std::vector<std::string> FittingControls() {
        const Vec2 screen = Shared<Device>().screenSize;
        auto controls = Shared<Ui>().VisibleWidgets();
        std::erase_if(controls, [](const WidgetInfo& widget) { return !widget.tappable; });
        std::vector<std::string> ids;
        for (const WidgetInfo& control : controls) {
            const Rect area = control.rect;
            // The shorter side must be at least an eighteenth of the screen height: 40 pixels on a
            // screen 720 high, 120 on one of 2160.
            EXPECT_GE(std::min(area.width, area.height), screen.y / 18) << control.id;
            // The far edges may pass the screen by less than one pixel, which allows for rounding.
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && glm::all(glm::lessThan(area.Max(), screen + 1.0f))) << control.id;
            for (const WidgetInfo& other : controls) {
                // Controls may touch, but no control may cover the centre of another, since that
                // is where a tap is aimed. A control is not compared with itself.
                EXPECT_TRUE(other.id == control.id || !area.Contains(other.rect.Center())) << control.id << other.id;
            }
            ids.push_back(control.id);
        }
        // The speed dial is read at a glance, so it is whole and clear of every control shown with it.
        const SceneObject& dial = Bike().Object().Get<BikeStatsUI>().SpeedoMeterCanvas->Object();
        // The dial is checked only while the race is on and the dial is shown; in a pause the list
        // of ids is enough.
        if (State() != GameState::GAMEPLAY || !Ui::IsShown(dial)) return ids;
        const Rect face = dial.Get<RectTransform>().ScreenRect();
        EXPECT_TRUE(face.x >= 0 && face.y >= 0 && glm::all(glm::lessThan(face.Max(), screen + 1.0f)));
        // Two rectangles are apart if one ends before the other begins along either axis. Edges
        // that just meet count as apart.
        const auto apart = [&face](Rect area) {
            return area.x >= face.Max().x || face.x >= area.Max().x || area.y >= face.Max().y || face.y >= area.Max().y;
        };
        // Asks for the widgets again, because the list above has lost those that cannot be tapped.
        for (const WidgetInfo& control : Shared<Ui>().VisibleWidgets()) {
            // The boost stays on the screen as a meter when it cannot be tapped.
            if (control.tappable || control.id == "race.boost") {
                EXPECT_TRUE(apart(control.rect)) << control.id;
            }
        }
        return ids;
    }

    GameplayData& race = Shared<GameplayData>();
};

TEST_F(RaceInterfaceTest, EachLayoutOffersItsOwnControlsOnEveryShapeOfScreen) {
    using enum AccelerationTypes;
    using enum ControlMode;
    const std::vector<std::tuple<ControlMode, AccelerationTypes, std::vector<std::string>>> layouts{
        {tap, MANUAL_RACE, {"left", "right", "throttle", "brake", "boost"}},
        {tap, AUTO_RACE, {"left", "right", "brake", "brake2", "boost"}},
        {tilt, MANUAL_RACE, {"throttle", "brake", "boost"}},
        {tilt, AUTO_RACE, {"brake", "brake2", "boost"}},
        {swipe, MANUAL_RACE, {"pad", "throttle", "brake", "boost"}},
        {swipe, AUTO_RACE, {"pad", "brake", "boost"}},
        {pc_keyboard, MANUAL_RACE, {}}};
    // The shapes are 4:3, 16:9 and 21:9, from nearly square to very wide.
    for (const glm::ivec2 screen : {glm::ivec2(960, 720), {1280, 720}, {5040, 2160}}) {
        Shared<Device>().screenSize = screen;
        // Copies each layout on purpose: the ids added and prefixed below would otherwise pile up
        // in the table for the next screen.
        for (auto [mode, throttle, ids] : layouts) {
            SetControls(mode, throttle);
            ids.insert(ids.end(), {"camera", "pause"});
            // The table leaves out the common prefix, so "left" becomes "race.left" here.
            for (std::string& id : ids) id.insert(0, "race.");
            EXPECT_THAT(FittingControls(), UnorderedElementsAreArray(ids)) << NameOf(mode) << NameOf(throttle);
        }
        Press("race.pause");
        // The layout chosen last is for the keyboard, and the pause must offer its twelve controls
        // all the same.
        EXPECT_EQ(FittingControls().size(), 12u);
    }
}

TEST_F(RaceInterfaceTest, ThumbsAndKeysWorkTheSameButtons) {
    SetControls(ControlMode::tap);
    // The last argument tells the two fingers apart, so each thumb can slide on its own below.
    Finger(TouchPhase::Began, CenterOf("race.throttle"), 0);
    Finger(TouchPhase::Began, CenterOf("race.left"), 1);
    EXPECT_EQ(Record().accelFwd, 1);
    EXPECT_EQ(Record().steerAmount, -1);
    // Finger 0 slides from the throttle to the boost, which must add the boost and keep the
    // throttle. Finger 1 slides from left to right and must turn the steering from -1 to 1.
    Finger(TouchPhase::Moved, CenterOf("race.boost"), 0);
    Finger(TouchPhase::Moved, CenterOf("race.right"), 1);
    EXPECT_TRUE(Record().shift && Record().accelFwd == 1 && Record().steerAmount == 1);

    // Both thumbs are still down, so the brake has to override a held throttle and boost.
    SetKey(Key::Space, true);
    EXPECT_TRUE(!Record().shift && Record().accelFwd == 0 && Record().accelBack == -1) << "the brake wins";
    Shared<Input>().ReleaseAll();
    Frames(2);
    EXPECT_TRUE(Record().accelFwd == 0 && Record().accelBack == 0 && Record().steerAmount == 0);
}

TEST_F(RaceInterfaceTest, ASwipeSteersByItsLengthAndLetsGoWithThePause) {
    SetControls(ControlMode::swipe);
    Finger(TouchPhase::Began, {300, 500});
    // A move of 45 pixels to the left gives half of the full deflection.
    Finger(TouchPhase::Moved, {255, 500});
    EXPECT_NEAR(Shared<Input>().Axis("Horizontal"), -0.5f, 0.01f);
    // The finger has not been lifted, so without a reset at the pause the axis would keep its
    // -0.5.
    SetKey(Key::Escape, true);
    EXPECT_EQ(State(), GameState::PAUSED);
    EXPECT_EQ(Shared<Input>().Axis("Horizontal"), 0);
}

TEST_F(RaceInterfaceTest, ACrashClosesTheThrottleUntilTheRiderIsBack) {
    SetControls(ControlMode::tap);
    // The key stays down for the whole test, so the throttle must come back after the crash
    // without a new press.
    SetKey(Key::Up, true);
    Bike().crash = true;
    Shared<OnBikeCrashed>().InvokeEvent();
    Frames();
    EXPECT_EQ(Record().accelFwd, 0);
    Bike().crash = false;
    Frames();
    EXPECT_EQ(Record().accelFwd, 1);
}

TEST_F(RaceInterfaceTest, TheGaugesReadTheBike) {
    auto& stats = Bike().Object().Get<BikeStatsUI>();
    // Writes the values into the bike and updates the gauges directly. No frame runs in between,
    // so the simulation cannot replace the values before they are read.
    const auto show = [&](float speed, int gear, float rpm) {
        Bike().speed = speed;
        Bike().revRPM = 0;
        Bike().currentGear = gear;
        Bike().motorRPM = rpm;
        for (int frame = 0; frame < 4; ++frame) stats.ShowBikeUI();
        // Turns the angle into a signed one, so that 270 reads as -90.
        const float needle = DeltaAngle(0, stats.BikeUI.tachometerNeedle->Object().LocalEulerAngles().z);
        return fmt::format("{} {} {:.0f}", TextOf("race.speed"), TextOf("race.gear"), needle);
    };
    // Gear 1 at a standstill reads N and gear 0 reads R. The needle turns downwards in angle as
    // the revs rise, from 175 at rest to 75 at 2000.
    EXPECT_EQ(show(0, 1, 0), "0 N 175");
    EXPECT_EQ(show(9, 0, 2000), "9 R 75");
    EXPECT_EQ(stats.CurrentSpeedToGearRatio, 0);
    Data::gameSaveData.savedSpeedUnits = 1;
    // 100.9 km/h is about 62.7 miles per hour and shows as 62, so the fraction is dropped and not
    // rounded.
    EXPECT_EQ(show(100.9f, 3, 10000), "62 3 -90");
    // The ratio still uses the unconverted 100.9, whatever unit is displayed.
    EXPECT_FLOAT_EQ(stats.CurrentSpeedToGearRatio, 100.9f / Bike().GetCurrentGearMaxSpeed());

    race.MaxRaceTime = 20;
    stats.ShowBikeUI();
    // With a time limit set, the number of laps has no end to show.
    EXPECT_EQ(TextOf("race.laps"), "1 / ∞");
    Manager().PauseGame();
    EXPECT_EQ(TextOf("race.speed"), "");
}

TEST_F(RaceInterfaceTest, TheTurnBannerWarnsOfTheBendThatIsAhead) {
    GameplayUIDisplay& display = *GameplayUIDisplay::instance;
    display.HideAndShowIndicators(true, IndicatorType::Left);
    RunFor(2);
    // The right bend is announced 2 seconds after the left one and must start its own count. After
    // 1 second the text is still plain, after 2.6 it has grown; a count that ran on from the left
    // bend would already stand at 3 at the first reading.
    display.HideAndShowIndicators(true, IndicatorType::Right);
    RunFor(1);
    EXPECT_EQ(TextOf("race.turn"), "Turn Right");
    RunFor(1.6f);
    EXPECT_EQ(TextOf("race.turn"), "Turn Right Carefully");
    display.HideAndShowIndicators(false, IndicatorType::Right);
    EXPECT_EQ(TextOf("race.turn"), "");
}

TEST_F(RaceInterfaceTest, AnAnnouncementShowsItsKindAndThenHidesItself) {
    // Joins the text of the visible images only, because the lettering of an announcement is drawn
    // as pictures while a plain message appears in race.notice.
    const auto lettering = [] {
        std::string all;
        for (const WidgetInfo& widget : Shared<Ui>().VisibleWidgets()) {
            if (widget.kind == WidgetKind::image) all += widget.text;
        }
        return all;
    };
    // Ranks have two digits, so 2 reads 02ND, and 11 takes TH and not ST. A player who is out gets
    // a text without a rank, and a general message has no lettering.
    const std::vector<std::pair<AcknowledgeData, std::string>> cases{
        {{AcknowledgeType::ELEMINATION, 11}, "KNOCKED OUT11TH"},
        {{AcknowledgeType::ELEMINATION, 2}, "KNOCKED OUT02ND"},
        {{AcknowledgeType::ELEMINATION, 0, "", true}, "YOU ARE OUT"},
        {{AcknowledgeType::GENERAL, 0, "Lap 2"}, ""},
        {{AcknowledgeType::WRONG_WAY}, "WRONG WAY"}};
    for (const auto& [announcement, expected] : cases) {
        Announce(announcement);
        RunFor(0.3f);
        EXPECT_EQ(lettering(), expected);
        // The last case carries no text, so the "Lap 2" of the one before it must have been
        // cleared.
        EXPECT_EQ(TextOf("race.notice"), announcement.SimpleText);
    }
    RunFor(2.5f);
    EXPECT_EQ(lettering(), "");
}

TEST_F(RaceInterfaceTest, ABadgeShowsWithinTwentyMetresAndKeepsItsLookInAPause) {
    auto& badge = *Scenes::FindFirst<OpponentRadarHUD>();
    SceneObject& camera = badge.Object().AddChild("Camera");
    badge.cameraTransform = camera;
    // Places the camera straight behind the badge at the given distance and waits 0.6 seconds
    // before reading whether the name is shown.
    const auto isShownAt = [&](float distance) {
        camera.SetPosition(badge.Object().Position() - badge.Object().Forward() * distance);
        RunFor(0.6f);
        return badge.playerNameText->IsEnabled();
    };
    EXPECT_FALSE(isShownAt(20.1f));
    EXPECT_TRUE(isShownAt(19.9f));
    Manager().PauseGame();
    // Lets time run again while the game is still paused. At 50 the badge would normally hide, so
    // its staying visible is due to the paused state and not to stopped time.
    Time::SetScale(1);
    EXPECT_TRUE(isShownAt(50));
}

TEST_F(RaceInterfaceTest, ABadgeKeepsASensibleSizeOnTheScreenAndPassesBeneathTheInterface) {
    auto& badge = *Scenes::FindFirst<OpponentRadarHUD>();
    // A kinematic body is not moved by forces, which keeps the bike that carries the badge from
    // being pushed about while it is measured.
    badge.Object().Parent()->Get<RigidBody>().SetKinematic(true);
    auto& camera = Scenes::Active().AddObject("Camera").Add<Camera>();
    badge.cameraTransform = camera.Object();
    const Vec2 screen = Shared<Device>().screenSize;
    // Puts the badge at this point of the screen, this far ahead.
    const auto lookAt = [&](Vec2 pixel, float distance) {
        // The tangent of half the lens angle is half the height of the view at a distance of 1.
        // For 55 degrees it is about 0.52, so a pixel at 0.55 of the height gives a y of about
        // -0.052; x is widened by the shape of the screen.
        const float reach = std::tan(camera.fieldOfView * DegToRad / 2);
        const Vec3 way{(2 * pixel.x / screen.x - 1) * reach * screen.x / screen.y, (1 - 2 * pixel.y / screen.y) * reach,
                       1};
        // The pose is set again in every frame, so the badge stays at its pixel even if it moves,
        // and forty frames give its size and colour time to settle.
        for (int frame = 0; frame < 40; ++frame) {
            camera.Object().SetPose(badge.Object().Position() - way * distance, NoRotation);
            Frames();
        }
        EXPECT_TRUE(badge.playerNameText->IsEnabled());
        const SceneObject& plate = badge.radarBg->Object();
        // Measures the plate from its upper to its lower edge in pixels. Screen y grows downwards,
        // so bottom minus top is positive.
        const Vec3 top = camera.WorldToScreen(plate.TransformPoint(WorldUp * (badge.radarBg->size.y / 2)));
        const Vec3 bottom = camera.WorldToScreen(plate.TransformPoint(-WorldUp * (badge.radarBg->size.y / 2)));
        EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(badge.Object().Position())), pixel), 3);
        return (bottom.y - top.y) / screen.y;
    };

    const Vec2 road{screen.x / 2, screen.y * 0.55f};
    // The limits in screenShare are for the whole badge, while only the plate is measured, so they
    // are scaled by the plate's part of the height.
    const float plateShare = badge.radarBg->size.y / badge.height;
    // The narrow lens of 8 degrees magnifies strongly and 70 shrinks, so both limits are put to
    // the test at each distance.
    for (const float lens : {55.0f, 70.0f, 8.0f}) {
        camera.fieldOfView = lens;
        for (const float distance : {3.0f, 4.5f, 8.0f, 19.0f}) {
            const float share = lookAt(road, distance);
            EXPECT_GE(share, badge.screenShare.x * plateShare * 0.99f) << lens << " at " << distance;
            EXPECT_LE(share, badge.screenShare.y * plateShare * 1.01f) << lens << " at " << distance;
            EXPECT_EQ(badge.playerNameText->color.a, 1) << "out on the road";
        }
    }

    camera.fieldOfView = 55;
    // Under each of these widgets both the name and the plate must be fully transparent.
    for (const std::string_view widget : {"race.position", "race.pause", "race.map", "race.objective"}) {
        const Vec2 centre = CenterOf(widget);
        lookAt(centre, 8);
        EXPECT_EQ(badge.playerNameText->color.a, 0) << widget;
        EXPECT_EQ(badge.radarBg->color.a, 0) << widget;
    }
    lookAt(road, 8);
    EXPECT_EQ(badge.radarBg->color.a, 0.85f) << "back as it was made";
}

TEST_F(RaceInterfaceTest, AShownBadgeFacesTheCameraInEveryFrameAlsoAfterACrash) {
    auto& badge = *Scenes::FindFirst<OpponentRadarHUD>();
    SceneObject& camera = Scenes::Active().AddObject("Camera");
    badge.cameraTransform = camera;
    const auto centre = [&] { return badge.Object().Position(); };
    camera.SetPosition(centre() - badge.Object().Forward() * 10.0f);
    // Waits until the badge has been shown, because the test is about one that is already visible.
    RunFor(0.6f);
    ASSERT_TRUE(badge.playerNameText->IsEnabled());

    GameStateController::Instance->ChangeGameState(GameState::CRASH);
    for (const Vec3 side : {Vec3(8, 0, 0), Vec3(-8, 1, 3), Vec3(0, 2, 9)}) {
        camera.SetPosition(centre() + side);
        // Just one frame passes after each jump of the camera, so a badge that turned gradually or
        // at intervals would fail. Its forward direction points away from the camera.
        Frames(1);
        EXPECT_LT(Angle(badge.Object().Forward(), centre() - camera.Position()), 0.5f) << side.x;
    }
}

TEST_F(RaceInterfaceTest, ThePausePanelStopsTimeAndStoresWhatIsChosen) {
    const GameSaveData& save = Data::gameSaveData;
    Press("race.pause");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(TextOf("pause.stage"), "STAGE 1");

    Press("pause.tilt");
    const Rect slider = Shared<Ui>().FindWidget("pause.sensitivity")->rect;
    // A tap at 0.7 of the width gives 0.75, so the value is not simply the share of the width.
    Tap({slider.x + slider.width * 0.7f, slider.Center().y});
    EXPECT_EQ(TextOf("pause.sensitivityvalue"), "0.75 %");
    // Only the sensitivity of the chosen control mode changes; the one for buttons keeps its 0.5.
    EXPECT_EQ(Vec2(save.sensitivityTilt, save.sensitivityButtons), Vec2(0.75f, 0.5f));
    // The tap lands in the middle of the slider, hence 50%, and the saved value and the audio bus
    // must both follow.
    Press("pause.volume");
    EXPECT_EQ(TextOf("pause.volumevalue"), "50%");
    EXPECT_EQ(save.masterVolume, 0.5f);
    EXPECT_EQ(Audio::GetBus("bus:/").Volume(), 0.5f);
    Press("pause.low");
    EXPECT_EQ(race.qualitySetting.CurrentQuality, Quality::Low);

    Press("pause.resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Bike().controlMode, ControlMode::tilt);
    // The chosen 0.75 reaches the bike after the resume, as 4.5 times 0.75, or 3.375.
    EXPECT_FLOAT_EQ(Bike().SteerSensitivityMultiplier, 4.5f * 0.75f);
}

TEST_F(RaceInterfaceTest, ThePauseOffersThePresetsOfTheDeviceWhateverWasChosenBefore) {
    GameSaveData& save = Data::gameSaveData;
    // Hides the fixture member of the same name within this test; here it is the graphics quality,
    // whose level runs from 0 for low to 2 for high.
    const GraphicsQuality& engine = Shared<GraphicsQuality>();
    // Restarts the race as if on another device and ends in the pause again, where the next
    // presses are made. A failed assertion leaves only this lambda, and the test goes on after the
    // call.
    const auto restartOn = [&](DeviceTier device) {
        // As the start-up of such a device leaves them.
        race.CurrentDeviceTier = device;
        // The minimum never raises the stored tier, so a weaker device leaves its mark on the
        // restarts that follow.
        save.currentDeviceTier = std::min(save.currentDeviceTier, device);
        // Each restart begins with the same amount of fuel, whatever the earlier ones used.
        save.Fuel = 5;
        Press("pause.restart");
        ASSERT_TRUE(RunUntil([] { return State() == GameState::GAMEPLAY; }, 30));
        Press("race.pause");
    };
    const auto offered = [] { return std::vector{CanTap("pause.low"), CanTap("pause.medium"), CanTap("pause.high")}; };

    Press("race.pause");
    Press("pause.low");
    EXPECT_EQ(engine.level, 0);
    restartOn(DeviceTier::High);
    EXPECT_EQ(offered(), (std::vector{true, true, true})) << "a lower choice can be taken back";
    EXPECT_EQ(engine.level, 0) << "the pause keeps the choice";
    Press("pause.high");
    EXPECT_EQ(engine.level, 2);
    EXPECT_EQ(race.qualitySetting.CurrentQuality, Quality::Fantastic);

    restartOn(DeviceTier::Mid);
    EXPECT_EQ(offered(), (std::vector{true, true, false}));

    restartOn(DeviceTier::Low);
    EXPECT_EQ(offered(), (std::vector{true, false, false}));
    EXPECT_EQ(TextOf("pause.notice"), "") << "a pause asks for nothing that the device cannot run";
    Press("pause.low");
    EXPECT_EQ(TextOf("pause.notice"), "");

    // A finger cannot ask a Low device for more, but a call can.
    const int level = engine.level;
    // Calls the panel directly, since the button for high graphics cannot be tapped on this
    // device. The request must leave a notice and not change the engine's level.
    Manager().PausedPanel->Object().Get<PausePanel>().GraphicsToggle(int(DeviceTier::High));
    Frames();
    EXPECT_EQ(TextOf("pause.notice"), "This device supports low graphics only");
    EXPECT_EQ(engine.level, level);
    RunFor(2);
    EXPECT_EQ(TextOf("pause.notice"), "") << "it goes although time stands still";
}

TEST_F(RaceInterfaceTest, ARaceThatLosesTheScreenComesBackPausedButOneUnderTheGamesOwnAdAsItWas) {
    const std::pair<const char*, std::function<void(bool)>> losses[] = {
        {"focus", [this](bool away) { engine->SetFocused(!away); }},
        {"background", [this](bool away) { engine->SetPaused(away); }},
        {"both",
         [this](bool away) {
             // Coming back undoes the two losses in reverse order, so the focus returns last.
             away ? (engine->SetFocused(false), engine->SetPaused(true))
                  : (engine->SetPaused(false), engine->SetFocused(true));
         }},
    };
    for (const auto& [name, away] : losses) {
        SCOPED_TRACE(name);
        ASSERT_EQ(State(), GameState::GAMEPLAY);
        // Goes away and returns with no frame in between, so even a very short loss must end in a
        // pause.
        away(true);
        away(false);
        RunFor(0.5f);
        EXPECT_EQ(State(), GameState::PAUSED);
        EXPECT_EQ(Time::Scale(), 0);
        Press("pause.resume");
    }

    // Covering stands for the game's own advertisement, after which the race must run on without a
    // pause.
    App::Cover(true);
    RunFor(1);
    App::Cover(false);
    Frames();
    EXPECT_EQ(State(), GameState::GAMEPLAY);
    EXPECT_EQ(Time::Scale(), 1);

    // The offer stops time but leaves the state at GAMEPLAY, so losing the screen must not lay a
    // pause over it.
    RaceManager::instance->RevivePlayer();
    engine->SetPaused(true);
    engine->SetPaused(false);
    RunFor(0.5f);
    EXPECT_EQ(State(), GameState::GAMEPLAY) << "the revive offer is still what the player has to answer";
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(CanTap("revive.video"));
    // Reports the reward directly, as no video is played here; the race goes on from there to its
    // end.
    Shared<Ui>().FindWidget("revive.video")->object->Get<WatchRewardedVideo>().OnVideoRewarded();

    Manager().LevelComplete();
    // Whichever result the race ended with is kept, and losing the screen must not change it.
    const GameState result = State();
    engine->SetPaused(true);
    engine->SetPaused(false);
    EXPECT_EQ(State(), result) << "the race is over";
}

TEST_F(RaceInterfaceTest, TheReviveOfferCoversTheControlsUntilAVideoPaysOrThePlayerGivesUp) {
    RaceManager::instance->RevivePlayer();
    // Escape would normally open the pause. The check that follows allows just the three controls
    // of the offer, so neither the pause nor the race controls may show.
    SetKey(Key::Escape, true);
    EXPECT_THAT(FittingControls(), UnorderedElementsAreArray({"revive.close", "revive.decline", "revive.video"}));
    Shared<Ui>().FindWidget("revive.video")->object->Get<WatchRewardedVideo>().OnVideoRewarded();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(State(), GameState::GAMEPLAY);

    // The first offer was paid for, so a second one is needed to try the refusal, which puts the
    // player out.
    RaceManager::instance->RevivePlayer();
    Press("revive.decline");
    EXPECT_EQ(TextOf("race.announcement"), "YOU ARE OUT");
}

TEST_F(RaceInterfaceTest, TheOlderGaugeShowsRevsOnTheGridAndThenTheGearAFrameLate) {
    // The bike and its usual gauges are switched off, so that neither overwrites the values and
    // widgets that the older gauge works with.
    Bike().SetEnabled(false);
    const BikeUIClass& widgets = Bike().Object().Get<BikeStatsUI>().BikeUI;
    Bike().Object().Get<BikeStatsUI>().SetEnabled(false);
    auto& gauge = Spawn<RPM_Control>([&](RPM_Control& added) {
        added.BikeController = Bike();
        added.RpmImage = widgets.rpmImage;
        added.speedText = widgets.speedText;
        added.gearText = widgets.GearText;
    });
    // AllowShift is false as on the grid, so the image follows the revs: half of maxRevSpeed fills
    // 0.425 of it.
    Bike().AllowShift = false;
    Bike().revRPM = Bike().maxRevSpeed / 2;
    Frames();
    EXPECT_FLOAT_EQ(widgets.rpmImage->fillAmount, 0.425f);

    Bike().AllowShift = true;
    Bike().currentGear = 2;
    // The speed equals the limit of the gear, so the ratio must arrive at exactly 1. The gear text
    // is right in the first frame, while the ratio needs one more.
    Bike().speed = Bike().GetCurrentGearMaxSpeed();
    Frames();
    EXPECT_EQ(TextOf("race.gear"), "2");
    EXPECT_LT(gauge.CurrentSpeedToGearRatio(), 1);
    Frames();
    EXPECT_EQ(gauge.CurrentSpeedToGearRatio(), 1);
}

TEST_F(RaceInterfaceTest, TheVerdictFollowsTheObjective) {
    using enum ObjectiveType;
    struct Case {
        ObjectiveType type;
        bool isWinner, isCompleted;
        GameState verdict;
    };
    // The player, who has not moved, is last.
    RunFor(5);
    // In a position race either the winner's name or a completed objective is enough, and with
    // neither it is lost. A duel passes with neither, while a knockout fails even when the player
    // is named as winner.
    for (const Case& given : {Case{PositionRace, true, false, GameState::PRE_COMPLETE},
                              {PositionRace, false, true, GameState::PRE_COMPLETE},
                              {DuelRace, false, false, GameState::PRE_COMPLETE},
                              {PositionRace, false, false, GameState::LEVELFAIL},
                              {KnockoutRace, true, false, GameState::LEVELFAIL}}) {
        const Objective objective{.IsCompleted = given.isCompleted, .SuccessValue = 1, .Type = given.type};
        // Replaces the whole list, so each verdict rests on this one objective.
        Manager().currentObjectives.ActiveObjectives = {std::make_shared<LevelObjective>(objective)};
        RankManager::instance->winner = given.isWinner ? race.PlayerName : "Somebody";
        Manager().LevelComplete();
        EXPECT_EQ(State(), given.verdict) << NameOf(given.type);
    }
}

}  // namespace
}  // namespace kd
