/*
 * Runs a scene frame by frame and compares the exact order in which components are called, along
 * with the clocks, events, scene loads, poses, component lookups and tweens around them. A probe
 * component writes a line into the fixture's trace for each callback, and routines and listeners
 * add lines of their own. Looking at the trace empties it, so each expectation covers only what
 * happened since the look before; a shorter form also drops the callbacks that come every frame.
 */
#include "platform/device/Device.h"
#include "platform/scene/Tween.h"
#include "support/EngineTest.h"

namespace kd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Trace = std::vector<std::string>;

/// Writes each of its callbacks into a trace.
class Probe : public Component {
public:
    Probe(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    // Read when the component is enabled, so setting it on an enabled probe has no effect until it
    // is disabled and enabled again.
    Event<>* heard = nullptr;
    std::function<void()> eachFrame;

    void Note(std::string_view what) { trace_.push_back(fmt::format("{} {}", name_, what)); }

    Routine Waits() {
        co_await NextPhysicsStep();
        Note("after step");
        co_await EndOfFrame();
        Note("end of frame");
    }
    Routine Sleep(float seconds, bool real) {
        if (real) {
            co_await RealSeconds(seconds);
        } else {
            co_await Seconds(seconds);
        }
        Note(real ? "real" : "scaled");
    }
    // The fault of the inner routine has to end this one too, so its last note must not appear in
    // the trace.
    Routine Nested() {
        co_await Sleep(0.5f, false);
        co_await Failing();
        Note("went on after the fault");
    }
    static Routine Failing() {
        co_await NextFrame();
        throw Fault("from a nested routine");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (heard) Listen(*heard, [this] { Note("heard"); });
    }
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override {
        Note("frame");
        if (eachFrame) eachFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }
    void OnAppFocus(bool focused) override { Note(focused ? "focused" : "unfocused"); }
    void OnAppPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

    Trace& trace_;
    std::string name_;
};

class SceneTest : public EngineTest {
protected:
    // Probes keep a reference to the trace and may still write to it while the engine shuts down.
    // Releasing the engine here, in the destructor's body, comes before the trace is destroyed.
    ~SceneTest() override { engine.reset(); }

    Probe& Add(std::string name) { return NewObject(name).Add<Probe>(trace, name); }
    // Hands the lines over and leaves the trace empty.
    Trace Take() { return std::exchange(trace, {}); }
    /// What happened since the last look, apart from the callbacks of every frame.
    Trace TakeEvents() {
        // Goes by the ending of the line, so "a after step" and "a end of frame" are dropped as
        // well. A new note that must be seen here needs another ending.
        std::erase_if(trace, [](const std::string& line) {
            return line.ends_with("frame") || line.ends_with("late") || line.ends_with("step");
        });
        return Take();
    }

    Trace trace;
};

TEST_F(SceneTest, CallbacksComeInTheDocumentedOrder) {
    SceneObject& root = Instantiate([&](SceneObject& object) {
        object.Add<Probe>(trace, "a");
        object.AddChild("child").Add<Probe>(trace, "b");
        // No callback may run while the setup function is still building the object, so that a
        // component finds its siblings and children complete.
        EXPECT_THAT(trace, IsEmpty());
    });
    EXPECT_THAT(Take(), ElementsAre("a create", "b create", "a enable", "b enable"));

    auto& first = root.Get<Probe>();
    first.Run(first.Waits());
    // Destroying during the frame callback does not cut the frame short: late callbacks and the
    // end-of-frame wait still come, then both probes are disabled, and only then is the first one
    // destroyed.
    first.eachFrame = [&] { root.Destroy(); };
    engine->RunFrame(0.025f);
    EXPECT_THAT(Take(),
                ElementsAre("a start", "b start", "a step", "b step", "a after step", "a frame", "b frame", "a late",
                            "b late", "a end of frame", "a disable", "b disable", "a destroy", "b destroy"));
    // Those that are gone are called no more, and the others go on.
    Add("c");
    engine->RunFrame(0.025f);
    EXPECT_THAT(Take(), ElementsAre("c create", "c enable", "c start", "c step", "c frame", "c late"));
}

TEST_F(SceneTest, AnInactiveObjectSleepsUntilItIsActivated) {
    SceneObject& root = Instantiate([&](SceneObject& object) {
        // Component and object are both switched off. Activating the object brings only the create
        // callback; enable and start wait for the component itself.
        object.AddChild("child").Add<Probe>(trace, "a").SetEnabled(false);
        object.SetActive(false);
    });
    Frames(2);
    EXPECT_THAT(Take(), IsEmpty());
    root.SetActive(true);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a create"));
    root.FindInChildren<Probe>()->SetEnabled(true);
    Frames();
    // Switching off and on again repeats disable and enable, but start comes once in a component's
    // life.
    root.SetActive(false);
    root.SetActive(true);
    Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a enable", "a start", "a disable", "a enable"));
}

TEST_F(SceneTest, WhatAComponentOwnsEndsWithIt) {
    Event<> event;
    Probe& probe = Add("a");
    const Ref<Probe> handle = probe;
    // A routine, a delayed call, a tween and a subscription all hang on the probe and would each
    // leave a note within 0.1 seconds or at the raise. None may, once it is gone.
    probe.Run(probe.Sleep(0.1f, false));
    probe.Invoke([&] { probe.Note("invoked"); }, 0.1f);
    tween::Value(probe, 0, 1, 0.1f, [](float) {}).OnComplete([&] { probe.Note("tweened"); });
    event.Subscribe(probe, [&] { probe.Note("heard"); });

    probe.DestroyComponent();
    // The handle stays valid until a frame has carried out the destruction. After that it tests as
    // false, and using it throws instead of reaching freed memory.
    EXPECT_TRUE(handle);
    RunFor(1);
    event.Raise();
    EXPECT_THAT(TakeEvents(), ElementsAre("a create", "a enable", "a disable", "a destroy"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Note("stale"), Fault);
}

TEST_F(SceneTest, AListenerMayLeaveJoinAndRaiseDuringARaise) {
    Event<int> event;
    Probe &a = Add("a"), &b = Add("b"), &c = Add("c");
    Take();
    event.Subscribe(a, [&](int depth) {
        a.Note(std::to_string(depth));
        // Stops the nested raise from raising again without end.
        if (depth > 0) return;
        event.Unsubscribe(b);
        event.Subscribe(c, [&](int n) { c.Note(std::to_string(n)); });
        event.Raise(1);
    });
    event.Subscribe(b, [&](int) { b.Note("heard"); });
    event.Raise(0);
    // The nested raise reaches c, which has joined by then, but the outer one does not, so "c 0"
    // is missing. The second listener left before its turn and hears neither.
    EXPECT_THAT(Take(), ElementsAre("a 0", "a 1", "c 1"));
}

TEST_F(SceneTest, ListeningLastsExactlyWhileEnabled) {
    Event<> event;
    Probe& probe = Add("a");
    probe.heard = &event;
    // The probe is enabled twice with the event set. One listener at the end shows that the
    // disabling in between took the earlier subscription away.
    for (const bool enabled : {false, true, false, true}) probe.SetEnabled(enabled);
    EXPECT_EQ(event.ListenerCount(), 1);
    probe.SetEnabled(false);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(SceneTest, WaitsFollowTheirOwnClocksAndDeactivationStopsRoutinesOnly) {
    Probe& probe = Add("a");
    Frames();
    Take();
    Time::SetScale(0);
    probe.Run(probe.Sleep(1, false));
    probe.Run(probe.Sleep(1, true));
    // Frames last a sixtieth of a second, so the real wait of one second ends with the sixtieth
    // frame, while the scaled one stands still at scale 0. At scale 2, thirty frames then make up
    // its whole second.
    Frames(59);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    Frames();
    EXPECT_THAT(TakeEvents(), ElementsAre("a real"));
    Time::SetScale(2);
    Frames(30);
    EXPECT_THAT(TakeEvents(), ElementsAre("a scaled"));

    int calls = 0;
    const Task routine = probe.Run(probe.Sleep(1, false));
    Task repeated = probe.InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    probe.Object().SetActive(false);
    RunFor(1);
    repeated.Stop();
    RunFor(1);
    EXPECT_FALSE(routine.IsRunning());
    // One real second at scale 2 is two scaled ones: calls at 0.5, 0.75 and so on up to 2.0 make
    // seven. They go on although the object is inactive, and stopping the task ends them, as the
    // further second adds none.
    EXPECT_EQ(calls, 7);
}

TEST_F(SceneTest, ACoverPausesTheAppAndStandsItsClocksStillWhileTheDeviceGoesOn) {
    Probe& probe = Add("a");
    int returns = 0;
    // Counts changes in both directions, going away as well as coming back.
    Shared<Device>().foregroundChanged.Subscribe(*this, [&](bool) { ++returns; });
    Frames();
    Take();
    probe.Run(probe.Sleep(1, false));
    probe.Run(probe.Sleep(1, true));
    const double now = Time::Now(), real = Time::RealNow(), device = Time::DeviceNow();
    App::Cover(true);
    RunFor(5);
    EXPECT_THAT(TakeEvents(), ElementsAre("a unfocused", "a paused"));
    // Both of the app's clocks must be exactly where they were, while the device's clock has gone
    // on by the five seconds.
    EXPECT_EQ(Time::Now(), now);
    EXPECT_EQ(Time::RealNow(), real);
    EXPECT_NEAR(Time::DeviceNow(), device + 5, 0.01);
    EXPECT_EQ(Time::UnscaledDelta(), 0);

    // What the host says under the cover counts once it is gone.
    engine->SetFocused(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    engine->SetFocused(true);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    App::Cover(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("a resumed", "a focused"));
    // The two waits of a second started just before the cover. After 0.9 seconds they are still
    // pending and after 1.1 they are over, so the covered time does not count for either.
    RunFor(0.9f);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(TakeEvents(), UnorderedElementsAre("a scaled", "a real"));

    // A cover that the return from the background brings keeps the app away until it goes.
    engine->SetFocused(false);
    engine->SetPaused(true);
    engine->SetPaused(false);
    App::Cover(true);
    // Focus returns under the cover and is held back. It is told only when the cover goes, after
    // the app has resumed.
    engine->SetFocused(true);
    EXPECT_THAT(TakeEvents(), ElementsAre("a unfocused", "a paused", "a resumed", "a paused"));
    App::Cover(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("a resumed", "a focused"));
    // Two trips to the background, one of them under the cover, make two changes each. Covering
    // and uncovering add none.
    EXPECT_EQ(returns, 4) << "only leaving the screen and coming back are the device's news";
}

TEST_F(SceneTest, AFaultIsCountedAndTheFrameGoesOn) {
    Probe& a = Add("a");
    Add("b");
    // Using an empty handle throws a fault in the middle of the frame; the second probe must still
    // get its call.
    a.eachFrame = [] { Ref<Probe>()->Note("never"); };
    Frames();
    EXPECT_THAT(Take(), ::testing::Contains("b frame"));
    a.eachFrame = nullptr;

    a.Run(a.Nested());
    RunFor(1);
    EXPECT_THAT(TakeEvents(), ElementsAre("a scaled"));
    EXPECT_EQ(engine->FaultCount(), 2);
    expectedFaults = 2;
}

TEST_F(SceneTest, ASingleLoadReplacesEverySceneButNotTheSurvivors) {
    for (const int index : {0, 1, 2}) {
        const std::string name = std::to_string(index);
        Scenes::Register(index, "scene " + name,
                         [this, name](Scene& scene) { scene.AddObject(name).Add<Probe>(trace, name); });
    }
    const Ref<Probe> survivor = Add("survivor");
    survivor->Object().SurviveSceneLoads();
    const auto load = Scenes::Load(0);
    load->allowActivation = false;
    Frames(5);
    // While activation is held back, progress stops at 0.9 and the load does not finish, however
    // many frames pass.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->isDone);

    Scenes::Load("scene 1", LoadSceneMode::Additive);
    // No scene is registered under 7, so there is no load to wait for. The additive load before it
    // leaves scene 0 the active one.
    EXPECT_FALSE(Scenes::Load(7));
    Frames(3);
    EXPECT_EQ(Scenes::Active().Name(), "scene 0");
    Take();

    Scenes::Load(2);
    // Asks for the same scene again, by name, before the first request is carried out. The scene
    // must still be created just once, after both old scenes have been disabled and destroyed.
    Scenes::Load("scene 2");
    Frames(10);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("0 disable", "1 disable", "0 destroy", "1 destroy", "2 create", "2 enable", "2 start"));
    EXPECT_EQ(Scenes::Active().BuildIndex(), 2);
    EXPECT_TRUE(survivor);
}

TEST_F(SceneTest, PosesFollowTheHierarchy) {
    SceneObject& parent = NewObject("parent");
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_EQ(child.Position(), Vec3(0, 0, 1));
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The child's offset (0, 0, 1) is doubled by the scale, turned to (2, 0, 0) by the rotation
    // and added to (10, 0, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-4f);

    // Leaving the parent keeps the place in the world, so the former world position and the scale
    // of 2 become the local values.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    parent.SetParent(&child);
    // The parent now hangs under the child, so this would close a circle, which has to be refused.
    EXPECT_THROW(child.SetParent(&parent), Fault);
}

TEST_F(SceneTest, AWorldPoseFollowsEveryAncestorAndItsVersionTellsWhenItChanges) {
    SceneObject& root = NewObject("root");
    SceneObject& left = root.AddChild("left", {-1, 0, 0});
    SceneObject& right = root.AddChild("right", {1, 0, 0});
    SceneObject& leaf = left.AddChild("leaf", {0, 0, 1});
    EXPECT_EQ(leaf.Position(), Vec3(-1, 0, 1));
    EXPECT_EQ(right.Position(), Vec3(1, 0, 0));
    // Under a parent whose pose has been worked out as often as the last one's.
    leaf.SetParent(&right, false);
    // The leaf keeps its local offset because of the false argument. A remembered pose checked
    // only by the parent's count of changes would still give (-1, 0, 1) here.
    EXPECT_EQ(leaf.Position(), Vec3(1, 0, 1));

    const std::uint32_t version = leaf.PoseVersion();
    EXPECT_EQ(leaf.PoseVersion(), version);
    // The former parent no longer concerns the leaf, so its version stays. Moving the root, two
    // levels up, must change it.
    left.SetPosition({0, 0, 9});
    EXPECT_EQ(leaf.PoseVersion(), version);
    root.SetPosition({0, 5, 0});
    EXPECT_NE(leaf.PoseVersion(), version);
    EXPECT_EQ(leaf.Position(), Vec3(1, 5, 1));
    right.SetLocalRotation(Euler(0, 90, 0));
    EXPECT_LT(glm::distance(leaf.Position(), Vec3(2, 5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(leaf.Forward(), WorldRight), 1e-5f);
}

/// An interface that sits second among a component's bases, so that reaching it moves the pointer.
class Wearable {
public:
    virtual ~Wearable() = default;
    int size = 7;
};
class Helmet : public Component, public Wearable {};
class RacingHelmet final : public Helmet {};
class Glove final : public Component {};

TEST_F(SceneTest, FindGivesTheFirstComponentOfAClassOrInterfaceHoweverOftenItIsAsked) {
    SceneObject& rider = NewObject("rider");
    Glove& glove = rider.Add<Glove>();
    RacingHelmet& helmet = rider.Add<RacingHelmet>();
    SceneObject& bare = rider.AddChild("bare");
    bare.Add<Glove>();
    // Twice each, as the second answer for a class of component is the remembered one.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(rider.Find<Component>(), &glove);
        EXPECT_EQ(rider.Find<Glove>(), &glove);
        EXPECT_EQ(rider.Find<Helmet>(), &helmet);
        EXPECT_EQ(rider.Find<RacingHelmet>(), &helmet);
        Wearable* worn = rider.Find<Wearable>();
        // The cast moves the pointer to the second base. Handing out the component's own address
        // as the interface would fail here and read a wrong size below.
        EXPECT_EQ(worn, static_cast<Wearable*>(&helmet));
        EXPECT_EQ(worn ? worn->size : 0, 7);
        EXPECT_EQ(bare.Find<Helmet>(), nullptr);
        EXPECT_EQ(bare.Find<Wearable>(), nullptr);
        EXPECT_EQ(bare.FindInParents<Wearable>(), worn);
        // The search includes the object it starts from: one glove is the rider's, the other the
        // child's.
        EXPECT_EQ(rider.FindAllInChildren<Glove>().size(), 2u);
    }
}

TEST_F(SceneTest, TweensPlayInSequenceLoopAndEndWithTheirTarget) {
    Probe& owner = Add("a");
    SceneObject& box = NewObject("box");
    int laps = 0;
    tween::Sequence(owner)
        .Append(tween::LocalMove(owner, box, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(tween::LocalMove(owner, box, {4, 8, 0}, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++laps; })
        .SetLoops(2)
        .Unscaled();
    Time::SetScale(0);
    RunFor(1.5f);
    EXPECT_LT(glm::distance(box.Position(), Vec3(4, 4, 0)), 0.01f);
    RunFor(1);
    // After 2.5 seconds the second lap is half through its first move, which starts from the
    // origin again and not from where the first lap ended.
    EXPECT_LT(glm::distance(box.Position(), Vec3(2, 0, 0)), 0.01f);
    RunFor(5);
    EXPECT_EQ(box.Position(), Vec3(4, 8, 0));
    EXPECT_EQ(laps, 2);

    Time::SetScale(1);
    const Tween swing =
        tween::LocalRotate(owner, box, {0, 0, -100}, 1).SetEase(Ease::Linear).SetLoops(Tween::Forever, LoopType::Yoyo);
    RunFor(3.25f);
    // Three full laps end at -100 degrees, and a quarter of the way back is -75, which reads as
    // 285.
    EXPECT_NEAR(box.LocalEulerAngles().z, 285, 0.1f);
    // The box is only what the tween moves, not its owner, yet its end has to stop the tween as
    // well.
    box.Destroy();
    Frames(2);
    EXPECT_FALSE(swing.IsActive());
}

}  // namespace
}  // namespace kd
