#include "platform/scene/Engine.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/device/FileWriter.h"
#include "platform/input/Input.h"
#include "platform/scene/World.h"

namespace kd {

struct Engine::State {
    explicit State(std::uint64_t seed);
    ~State();

    template <class Call>
    void EachFacility(Call call) {
        // By index, since one facility may bring in another.
        for (std::size_t i = 0; i < facilities.size(); ++i) Guarded([&] { std::invoke(call, *facilities[i]); });
    }
    void StepPhysics();
    /// What the app is told of its place on the screen: the host's word, with the device's own screen on top.
    struct AppView {
        bool focused, paused;
    };
    AppView View() const { return {focused && !covered, paused || covered}; }
    /// Tells the app what changed since `before`, in the order of a phone: focus goes before the pause, and comes
    /// back after it.
    void Tell(AppView before);

    World world;
    Random chance;
    std::vector<void*> sharedBySlot;
    std::vector<std::pair<int, std::shared_ptr<void>>> sharedInOrder;
    std::vector<Facility*> facilities;

    float scale = 1, delta = 0, unscaledDelta = 0, deviceDelta = 0, physicsStep = 0.02f, maxFrame = 0.1f;
    double now = 0, realNow = 0, deviceNow = 0, unsimulated = 0;
    std::int64_t frameCount = 0;
    int faults = 0;
    bool focused = true, paused = false, covered = false, quitting = false;
};

namespace {

Engine::State* running = nullptr;

Engine::State& Running() {
    if (!running) throw Fault("No engine is running; make an Engine first");
    return *running;
}

}  // namespace

Engine::State::State(std::uint64_t seed) : chance(seed) {
    if (running) throw Fault("Only one engine can run at a time");
    running = this;
}

Engine::State::~State() {
    world.UnloadAll();
    world.tweens = {};
    facilities.clear();
    while (!sharedInOrder.empty()) {
        auto [slot, value] = std::move(sharedInOrder.back());
        sharedInOrder.pop_back();
        value.reset();
        sharedBySlot[slot] = nullptr;
    }
    Log::Close();
    running = nullptr;
}

void Engine::State::StepPhysics() {
    const float frameDelta = delta;
    unsimulated += frameDelta;
    while (unsimulated >= physicsStep && scale > 0) {
        delta = physicsStep;
        unsimulated -= delta;
        EachFacility(&Facility::BeginPhysicsStep);
        world.RunPass(World::Pass::PhysicsStep);
        EachFacility([this](Facility& facility) { facility.Simulate(delta); });
        world.scheduler.Resume(Scheduler::Moment::AfterPhysicsStep);
    }
    delta = frameDelta;
    const float fraction = Clamp01(float(unsimulated / physicsStep));
    EachFacility([fraction](Facility& facility) { facility.Interpolate(fraction); });
}

void Engine::State::Tell(AppView before) {
    const AppView now = View();
    if (before.focused && !now.focused) {
        Shared<Input>().ReleaseAll();
        world.NotifyAppFocus(false);
    }
    if (before.paused != now.paused) {
        world.NotifyAppPause(now.paused);
        EachFacility([&](Facility& facility) { facility.AppPaused(now.paused); });
    }
    if (!before.focused && now.focused) world.NotifyAppFocus(true);
}

Engine::Engine(EngineOptions options) : state_(std::make_unique<State>(options.seed)) {
#ifdef __GLIBC__
    // A scene's pictures and meshes go together when it is unloaded. Blocks of their size are given back to the
    // system when they are freed, rather than left in the heap for the next scene to grow round.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The driver's buffers for a frame come and go at the top of the heap. Given back each time, the pages would be
    // faulted in again, zeroed, in the next frame, tens of thousands of them a second.
    mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_TOP_PAD, 2 * 1024 * 1024);
#endif
    std::filesystem::create_directories(options.device.dataFolder);
    Log::Open(options.device.dataFolder, options.verbose);
    Shared<FileWriter>();  // first, so that it is the last to go
    static_cast<DeviceFacts&>(Shared<Device>()) = std::move(options.device);
    Shared<Input>();
    Config& config = Shared<Config>();
    if (!options.configFile.empty()) config.Override(options.configFile);
}

Engine::~Engine() = default;

void Engine::RunFrame(float realSeconds, bool draw) {
    State& run = *state_;
    ++run.frameCount;
    run.deviceDelta = realSeconds;
    run.deviceNow += realSeconds;
    run.unscaledDelta = run.covered ? 0 : realSeconds;
    run.realNow += run.unscaledDelta;
    run.delta = std::min(run.unscaledDelta, run.maxFrame) * run.scale;
    run.now += run.delta;

    World& world = run.world;
    world.AdvanceLoads();
    world.StartPending();
    run.EachFacility(&Facility::BeginFrame);
    run.EachFacility(&Facility::DispatchInput);
    run.StepPhysics();
    world.RunPass(World::Pass::Frame);
    world.scheduler.Resume(Scheduler::Moment::AfterFrameCalls);
    world.tweens.Advance();
    run.EachFacility(&Facility::Animate);
    world.RunPass(World::Pass::LateFrame);
    run.EachFacility(&Facility::EndFrame);
    if (draw) Draw();
    world.scheduler.Resume(Scheduler::Moment::EndOfFrame);
    world.DestroyPending();
}

void Engine::Draw() {
    state_->EachFacility(&Facility::Draw);
}

void Engine::SetFocused(bool focused) {
    const auto before = state_->View();
    state_->focused = focused;
    state_->Tell(before);
}

void Engine::SetPaused(bool paused) {
    if (state_->paused == paused) return;
    const auto before = state_->View();
    state_->paused = paused;
    state_->Tell(before);
    Guarded([paused] { Shared<Device>().foregroundChanged.Raise(!paused); });
    // A phone may end an app that has left the screen without another word.
    if (paused) Shared<FileWriter>().Flush();
}

bool Engine::IsPaused() const {
    return state_->paused;
}

void Engine::NotifyQuit() {
    if (!std::exchange(state_->quitting, true)) state_->world.NotifyAppQuit();
}

bool Engine::IsWaitingForOutside() {
    bool waiting = false;
    state_->EachFacility([&](Facility& facility) { waiting |= facility.IsWaitingForOutside(); });
    return waiting;
}

int Engine::FaultCount() const {
    return state_->faults;
}

World& World::Current() {
    return Running().world;
}

namespace Time {

float Delta() {
    return Running().delta;
}
float UnscaledDelta() {
    return Running().unscaledDelta;
}
double Now() {
    return Running().now;
}
double RealNow() {
    return Running().realNow;
}
double DeviceNow() {
    return Running().deviceNow;
}
float DeviceDelta() {
    return Running().deviceDelta;
}
std::int64_t FrameCount() {
    return Running().frameCount;
}
float Scale() {
    return Running().scale;
}
void SetScale(float scale) {
    Running().scale = std::max(scale, 0.0f);
}
float PhysicsStep() {
    return Running().physicsStep;
}
void SetPhysicsStep(float seconds) {
    Running().physicsStep = std::max(seconds, 0.001f);
}
float MaxFrame() {
    return Running().maxFrame;
}
void SetMaxFrame(float seconds) {
    Running().maxFrame = seconds;
}

}  // namespace Time

namespace App {

void Cover(bool covered) {
    Engine::State& run = Running();
    if (run.covered == covered) return;
    const auto before = run.View();
    run.covered = covered;
    run.Tell(before);
}

bool IsCovered() {
    return Running().covered;
}

}  // namespace App

Random& Chance() {
    return Running().chance;
}

namespace detail {

int NewSharedSlot() {
    static int count = 0;
    return count++;
}

void* FindShared(int slot) {
    const auto& slots = Running().sharedBySlot;
    return std::size_t(slot) < slots.size() ? slots[slot] : nullptr;
}

void StoreShared(int slot, std::shared_ptr<void> value, Facility* facility) {
    Engine::State& run = Running();
    if (std::size_t(slot) >= run.sharedBySlot.size()) run.sharedBySlot.resize(slot + 1);
    run.sharedBySlot[slot] = value.get();
    run.sharedInOrder.emplace_back(slot, std::move(value));
    if (facility) run.facilities.push_back(facility);
}

}  // namespace detail

void ReportFault() {
    ++Running().faults;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("Fault: {}", error.what());
    } catch (...) {
        Log::Error("Fault: an exception of unknown type");
    }
}

}  // namespace kd
