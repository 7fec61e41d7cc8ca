/*
 * Drives the controls with simulated fingers, keys, wheel and frames, then reads back event
 * counts, values and the widget records that the shared Ui reports. Tests put their widgets on the
 * fixture's canvas, and some add a second one in front with NewCanvas(1). Count gives a reference
 * that goes on rising with its event, so totals are cumulative and are compared after later steps.
 * State carries over from step to step within a test, so the order of gestures matters. The last
 * two tests hold the search for touch takers against a slower or fresh search of the same tree.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/WidgetTree.h"
#include "support/WidgetTest.h"

namespace kd {
namespace {

using ControlTest = WidgetTest<>;
using enum TouchPhase;

TEST_F(ControlTest, AButtonClicksOnlyWhenTheFingerLeavesItWhereItCanBeUsed) {
    auto& button = Put<Button>();
    const int& clicks = Count(button.clicked);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);

    // None of the gestures from here on may add to the one click: sliding off, sliding on from
    // outside, a canceled touch, a button that is not interactable, and a disabled canvas. The
    // total is checked once at the end, so a failure does not tell which gesture clicked.
    Drag({50, 50}, {300, 50});
    Drag({300, 50}, {50, 50});
    Finger(Began, {50, 50});
    Finger(Canceled, {50, 50});
    button.interactable = false;
    Tap({50, 50});
    button.interactable = true;
    canvas.SetEnabled(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.IsPressed());
}

TEST_F(ControlTest, WhatIsInFrontTakesTheTouchAndTheKey) {
    auto& button = Put<Button>({0, 0, 100, 100}, "menu.play");
    button.keys = {Key::Enter};
    const int& clicks = Count(button.clicked);
    auto& cover = Put<Image>(NewCanvas(1).Object(), {0, 0, 200, 200});
    // The blocking pass comes first because clicks are never reset: it must leave 0, and the open
    // pass then adds one click for the tap and one for Enter, giving 2. The cover lies on another
    // canvas, so the order of canvases decides here, not the order of siblings.
    for (const bool blocks : {true, false}) {
        cover.SetBlocksTouch(blocks);
        Tap({50, 50});
        SetKey(Key::Enter, true);
        SetKey(Key::Enter, false);
        EXPECT_EQ(clicks, blocks ? 0 : 2);
        EXPECT_EQ(Shared<Ui>().FindWidget("menu.play")->tappable, !blocks);
    }
}

TEST_F(ControlTest, HoldButtonsFollowSeveralFingersAndKeysAndLetGoWhenHidden) {
    auto& left = Put<HoldButton>({0, 0, 100, 100});
    auto& right = Put<HoldButton>({100, 0, 100, 100});
    auto& throttle = Put<HoldButton>({500, 0, 100, 100});
    throttle.keys = {Key::Up};
    const int& releases = Count(throttle.released);

    Finger(Began, {50, 50}, 0);
    Finger(Began, {550, 50}, 1);
    EXPECT_TRUE(left.IsPressed() && throttle.IsPressed());
    // The finger slides from one button to its neighbour without lifting, so a hold button can be
    // entered by a finger that went down elsewhere. The second finger stays on the throttle
    // meanwhile.
    Finger(Moved, {150, 50}, 0);
    EXPECT_TRUE(!left.IsPressed() && right.IsPressed());

    // The key goes down before the finger lifts, so the throttle is held without a gap. Released
    // must fire when the last holder goes, not when the first one does.
    SetKey(Key::Up, true);
    Finger(Ended, {550, 50}, 1);
    EXPECT_EQ(releases, 0);
    // Up is still down here. Disabling the canvas has to end the hold even so, and enabling it has
    // to start the hold again without a new key press. Both take effect with the next frame, hence
    // the calls to Frames.
    canvas.SetEnabled(false);
    Frames();
    EXPECT_EQ(releases, 1);
    canvas.SetEnabled(true);
    Frames();
    EXPECT_TRUE(throttle.IsPressed());

    // Whatever takes the control out of use while a key or a still finger holds it lets go of it, and its return
    // takes it again.
    Finger(Ended, {150, 50}, 0);
    auto& group = throttle.Object().Add<CanvasGroup>();
    // Each entry takes the throttle out of use when given true and restores it when given false,
    // so the loop below can treat them alike. An alpha of 0 counts as out of use, though nothing
    // is disabled by it.
    const std::vector<std::function<void(bool)>> ways = {
        [&](bool away) { throttle.interactable = !away; }, [&](bool away) { throttle.SetEnabled(!away); },
        [&](bool away) { throttle.Object().SetActive(!away); }, [&](bool away) { group.interactable = !away; },
        [&](bool away) { group.alpha = away ? 0 : 1; }};
    // The first pass is held by the key left down above. For the second, the finger lands before
    // the key is let go, which hands the hold over without a break.
    for (const bool byFinger : {false, true}) {
        if (byFinger) {
            Finger(Began, {550, 50});
            SetKey(Key::Up, false);
        }
        for (std::size_t way = 0; way < ways.size(); ++way) {
            const int before = releases;
            // No input arrives in these frames, so the hold must rest on what is remembered of the
            // key or the finger. The releases are counted afresh for each way, and exactly one
            // more is expected after it.
            Frames(3);
            ways[way](true);
            Frames();
            EXPECT_EQ(releases, before + 1) << way << byFinger;
            ways[way](false);
            Frames();
            EXPECT_TRUE(throttle.IsPressed()) << way << byFinger;
        }
    }
}

TEST_F(ControlTest, AButtonMayDestroyItselfUnderTheFinger) {
    auto& button = Put<Button>();
    // The handler runs while the touch is still being delivered, and the rest of the drag then
    // arrives with its target gone. Code that raises pressed must therefore not count on the
    // button still being there when the handlers return.
    button.pressed.Subscribe(*this, [&] { button.Object().Destroy(); });
    Drag({50, 50}, {60, 60});
    EXPECT_TRUE(Shared<Ui>().VisibleWidgets().empty());
}

TEST_F(ControlTest, AGroupKeepsOneToggleOnAndNotifiesOnlyWhenAsked) {
    auto& group = canvas.Object().Add<ToggleGroup>();
    auto& first = Put<Toggle>({0, 0, 100, 100});
    auto& second = Put<Toggle>({100, 0, 100, 100});
    first.Join(group);
    second.Join(group);
    const int& changes = Count(first.changed);

    // Setting the toggle in code bypasses changed. The tap that follows lands on the toggle that
    // is already on, and as a member of a group it can't be switched off that way, so changes
    // stays at 0. Turning on the second one switches the first off, which does notify.
    first.SetOnWithoutNotify(true);
    Tap({50, 50});
    EXPECT_TRUE(first.IsOn());
    EXPECT_EQ(changes, 0);
    Tap({150, 50});
    EXPECT_TRUE(!first.IsOn() && second.IsOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(ControlTest, ASliderFollowsTheFingerInStepsBeyondItsOwnRectangle) {
    auto& slider = Put<Slider>({100, 0, 200, 50});
    slider.step = 0.05f;
    // The slider spans x 100 to 300, so 172 is 72 / 200 = 0.36 of the way, which snaps to the
    // nearest step, 0.35. The finger ends far below the slider and still moves it. The comparison
    // is exact, so the snapping must yield the very float 0.35f.
    Drag({110, 25}, {172, 400});
    EXPECT_EQ(slider.Value(), 0.35f);
    // Past the right end the value is held at 1 rather than running on.
    Drag({110, 25}, {900, 25});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(ControlTest, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = Put<InputField>();
    field.characterLimit = 3;
    const int& ends = Count(field.editEnded);
    Tap({50, 50});
    Shared<Input>().FeedText("Zoëy");
    Frames();
    // The limit counts characters, not bytes: "Zoë" takes four bytes in UTF-8 but is three
    // characters, so the y is dropped. Backspace must likewise remove both bytes of the ë, or the
    // value would end in a broken sequence.
    EXPECT_EQ(field.Value(), "Zoë");
    SetKey(Key::Backspace, true);
    // A tap outside the field ends the editing, which raises editEnded once and withdraws the
    // request for text input.
    Tap({500, 500});
    EXPECT_EQ(field.Value(), "Zo");
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Shared<Input>().wantsText);
}

TEST_F(ControlTest, AListScrollsWithoutClickingAndBringsItsRowsIntoView) {
    auto& list = Put<ScrollView>({0, 0, 200, 200});
    list.content = Put<Image>(list.Object(), {0, 0, 200, 1000}).Object().Get<RectTransform>();
    const int& topClicks = Count(Put<Button>(list.content->Object(), {0, 0, 200, 200}).clicked);
    auto& hidden = Put<Button>(list.content->Object(), {0, 600, 200, 100}, "list.far");
    const int& farClicks = Count(hidden.clicked);

    // The far button covers y 600 to 700 in the content, but the list shows just the first 200, so
    // this tap must not reach it even though it hits the button's own rectangle.
    Tap({100, 650});
    // The drag begins on the top button and moves 70 units up. Once the list takes it as a scroll,
    // the button must not click at the end.
    Drag({100, 190}, {100, 120});
    RunFor(2);
    EXPECT_EQ(topClicks + farClicks, 0);
    // The content is 1000 high in a view of 200, so full progress is 800 units. More than 70 means
    // that the list went on moving after the finger lifted.
    EXPECT_GT(list.Progress() * 800, 70) << "it coasts on";
    // The wheel turns the list back to its start, where progress stops at 0. This also puts the
    // far button out of view again for the checks below.
    Shared<Input>().FeedWheel(50, {100, 100});
    Frames();
    EXPECT_EQ(list.Progress(), 0);

    // Out of the list's view a finger cannot reach it, but a scroll of the list brings it to one.
    const auto away = Shared<Ui>().FindWidget("list.far");
    EXPECT_FALSE(away->tappable);
    EXPECT_TRUE(away->scrolledAway);
    const auto brought = Shared<Ui>().BringIntoView("list.far");
    EXPECT_TRUE(brought->tappable && !brought->scrolledAway);
    Tap(brought->rect.Center());
    EXPECT_EQ(farClicks, 1);
}

TEST_F(ControlTest, AFingerReachesOnlyWhatIsOnTheScreenAndInTheViewOfItsList) {
    // A strip of buttons that runs past the screen's right edge, and a button half over that edge.
    auto& strip = Put<ScrollView>({0, 0, 1480, 100});
    strip.vertical = false;
    strip.content = Put<Image>(strip.Object(), {0, 0, 2480, 100}).Object().Get<RectTransform>();
    for (const auto& [x, id] : {std::pair(100.0f, "strip.near"), {1330, "strip.beyond"}, {1880, "strip.far"}})
        Put<Button>(strip.content->Object(), {x, 0, 100, 100}, id);
    // The button spans x 1240 to 1340 with its centre at 1290, just off the screen. It is not
    // tappable, and as it sits in no list it is not scrolledAway either, for no scroll could help.
    Put<Button>({1240, 300, 100, 100}, "edge");
    Frames();

    const struct {
        const char* id;
        bool tappable, scrolledAway;
    } cases[] = {{"strip.near", true, false},
                 {"strip.beyond", false, true},  // in the strip's view, but off the screen
                 {"strip.far", false, true},
                 {"edge", false, false}};
    for (const auto& [id, tappable, scrolledAway] : cases) {
        const auto widget = Shared<Ui>().FindWidget(id);
        EXPECT_EQ(widget->tappable, tappable) << id;
        EXPECT_EQ(widget->scrolledAway, scrolledAway) << id;
    }
    for (const char* id : {"strip.beyond", "strip.far"}) EXPECT_TRUE(Shared<Ui>().BringIntoView(id)->tappable) << id;
    // To get the centre of strip.far, at 1930, onto the screen the strip must move by at least
    // 650. That leaves strip.near, which starts at 100, well past the left edge.
    EXPECT_TRUE(Shared<Ui>().FindWidget("strip.near")->scrolledAway);

    // Under a pop-up nothing of the strip is within reach, and nothing is scrolled to look for it.
    Put<Image>(NewCanvas(1).Object(), {0, 0, 1280, 720}).SetBlocksTouch(true);
    const float progress = strip.Progress();
    // BringIntoView still returns the widget when it can't be reached, so the caller has to look
    // at IsWithinReach rather than at whether something came back.
    EXPECT_FALSE(Shared<Ui>().BringIntoView("strip.near")->IsWithinReach());
    EXPECT_EQ(strip.Progress(), progress);
}

TEST_F(ControlTest, PlacingOnlyWhatTakesATouchPlacesItAsTheWholeScreenWould) {
    // A row that sizes itself to its words, a list, a faded panel, a hidden one, and a second canvas in front.
    auto& row = Put<LineLayout>({20, 20, 600, 80});
    for (const char* words : {"Lap", "a much longer heading"}) {
        auto& text = Put<Text>(row.Object(), {0, 0, 0, 40});
        text.text = words;
        // The widths of the words decide where the button after them lands. A search that skipped
        // the texts because they take no touch would place that button wrongly.
        text.Object().Get<RectTransform>().fitWidth = true;
    }
    Put<Button>(row.Object(), {0, 0, 60, 60}, "row.button");
    auto& list = Put<ScrollView>({0, 200, 300, 200});
    list.content = Put<Image>(list.Object(), {0, 0, 300, 900}).Object().Get<RectTransform>();
    for (int i = 0; i < 6; ++i) Put<Toggle>(list.content->Object(), {0, 150.0f * i, 300, 140}, "list.row");
    Put<Image>({300, 200, 200, 200}).SetBlocksTouch(true);
    Put<Image>({300, 200, 100, 100});
    auto& faded = Put<Image>({600, 0, 200, 200});
    faded.Object().Add<CanvasGroup>().alpha = 0;
    Put<Button>(faded.Object(), {0, 0, 50, 50});
    auto& hidden = Put<Image>({600, 300, 200, 200});
    Put<Button>(hidden.Object(), {0, 0, 50, 50});
    hidden.Object().SetActive(false);
    Put<Slider>(NewCanvas(1).Object(), {0, 500, 400, 40});
    // The scroll moves the first row, 140 high, wholly above the view, and later rows lie below
    // it. All six still count as placed, since the clip is reported with the widget rather than
    // used to drop it.
    list.ScrollBy(230);
    Frames();

    const auto canvases = Shared<Ui>().Canvases();
    std::vector<PlacedWidget> expected;
    // The reference result comes from placing everything and keeping the controls and the graphics
    // that block touch. PlaceTouchTakers must give the same widgets in the same order.
    for (const PlacedWidget& widget : PlaceWidgets(canvases, Feedback::Ignored)) {
        const auto* graphic = widget.object->Find<Graphic>();
        if (widget.control || (graphic && graphic->BlocksTouch())) expected.push_back(widget);
    }
    const auto placed = PlaceTouchTakers(canvases);
    // This one asserts because the loop below indexes both vectors with one counter.
    ASSERT_EQ(placed.size(), expected.size());
    EXPECT_EQ(placed.size(), 1 + 1 + 6 + 1 + 1) << "the row's button, the list, its rows, the cover and the slider";
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].object, expected[i].object);
        EXPECT_EQ(placed[i].toScreen, expected[i].toScreen);
        EXPECT_EQ(placed[i].size, expected[i].size);
        // An absent clip is replaced by an empty Rect for the comparison, so the has_value check
        // is needed to tell it from a clip that starts at the origin.
        EXPECT_EQ(placed[i].clip.value_or(Rect{}).Min(), expected[i].clip.value_or(Rect{}).Min());
        EXPECT_EQ(placed[i].clip.has_value(), expected[i].clip.has_value());
    }
}

TEST_F(ControlTest, TouchTakersKeptFromOneSearchToTheNextFollowEveryChangeOfTheTree) {
    auto& panel = Put<Image>({0, 0, 400, 400});
    auto& button = Put<Button>(panel.Object(), {0, 0, 50, 50});
    auto& hidden = Put<Button>(panel.Object(), {100, 0, 50, 50});
    hidden.Object().SetActive(false);
    auto& picture = Put<Image>(panel.Object(), {200, 0, 50, 50});
    auto& plain = Put<Image>(panel.Object(), {300, 0, 50, 50});
    auto& idle = Put<Button>(panel.Object(), {0, 200, 50, 50});
    idle.SetEnabled(false);
    SceneObject& front = NewCanvas(1).Object();

    // The marks outlive the single searches. They are what could go stale when the tree changes
    // without their being told.
    TouchMarks kept;
    const auto placed = [&](TouchMarks* marks) {
        std::vector<const SceneObject*> objects;
        for (const PlacedWidget& widget : PlaceTouchTakers(Shared<Ui>().Canvases(), marks)) {
            objects.push_back(widget.object);
        }
        return objects;
    };
    // The steps build on each other and can't be reordered freely: the control disabled is the one
    // shown first, and the one removed was added to the plain picture. Moving the picture changes
    // only the order of the results, and takes it out of the panel before that is destroyed.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a control shown", [&] { hidden.Object().SetActive(true); }},
        {"a control hidden", [&] { button.Object().SetActive(false); }},
        {"a picture made to block", [&] { picture.SetBlocksTouch(true); }},
        {"a control disabled", [&] { hidden.SetEnabled(false); }},
        {"a control enabled", [&] { idle.SetEnabled(true); }},
        {"a control added to an object", [&] { plain.Object().Add<Button>(); }},
        {"a new object with a control",
         [&] {
             Put<Toggle>(panel.Object(), {0, 100, 50, 50});
         }},
        {"an object moved to another canvas", [&] { picture.Object().SetParent(&front); }},
        {"a control removed", [&] { plain.Object().Get<Button>().DestroyComponent(), Frames(); }},
        {"an object destroyed", [&] { panel.Object().Destroy(), Frames(); }},
    };
    auto before = placed(&kept);
    for (const auto& [change, make] : changes) {
        SCOPED_TRACE(change);
        make();
        const auto now = placed(nullptr);
        // This guards the test itself: a change that left the fresh result as it was would prove
        // nothing about the marks. Objects are compared by address alone, so before may hold
        // pointers to destroyed ones.
        EXPECT_NE(now, before) << "the change is one that a touch can feel";
        EXPECT_EQ(placed(&kept), now);
        // The first search may refresh the marks after the change; the second shows that what it
        // stored is right as well.
        EXPECT_EQ(placed(&kept), now) << "and again, from what was kept";
        before = now;
    }
}

}  // namespace
}  // namespace kd
