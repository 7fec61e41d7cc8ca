/*
 * Takes components through creation, enabling, starting, the calls of each pass and destruction.
 * Those added during a Build wait until the outermost one ends and then wake together. RunPass
 * first starts what is pending, which also enters it in the call lists, and then calls the list of
 * its pass. DestroyLater marks and queues, and DestroyPending later disables, notifies and frees.
 */
#include "platform/scene/World.h"

namespace kd {
namespace {

std::vector<Component*> ComponentsWithin(const SceneObject& object) {
    return object.FindAllInChildren<Component>(true);
}

}  // namespace

void World::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (...) {
        // What a failed builder left half wired never wakes.
        if (--buildDepth_ == 0) built_.clear();
        throw;
    }
    if (--buildDepth_ > 0) return;

    // The list is emptied first because callbacks in Wake may build again. All building marks are
    // cleared before waking, since Create passes over a component that still has one.
    const auto components = std::exchange(built_, {});
    for (Component* component : components) component->building_ = false;
    Wake(components);
}

void World::ComponentAdded(Component& component) {
    // Serials follow the order of adding; passes and broadcasts sort by them.
    component.serial_ = nextSerial_++;
    component.building_ = buildDepth_ > 0;
    if (component.building_) {
        built_.push_back(&component);
    } else {
        Refresh(component);
    }
}

void World::Wake(const std::vector<Component*>& components) {
    // Two loops, so that every OnCreate of the batch has run before its first OnEnable.
    for (Component* component : components) Create(*component);
    for (Component* component : components) Refresh(*component);
}

void World::Create(Component& component) {
    // A component on an inactive object is not lost: ActivityChanged tries again when the object
    // becomes active.
    if (component.created_ || component.building_ || component.doomed_ || !component.Object().IsActive()) return;
    // Set before the callback, so that a Refresh caused by OnCreate does not create it twice.
    component.created_ = true;
    Guarded([&] { component.OnCreate(); });
}

void World::Refresh(Component& component) {
    Create(component);
    const bool wanted = component.created_ && component.enabled_ && component.Object().IsActive();
    if (wanted == component.IsActiveAndEnabled()) return;

    if (!wanted) {
        component.enabledSpan_.reset();
        Guarded([&] { component.OnDisable(); });
    } else if (!component.doomed_) {
        // A doomed component can still be disabled above, but is never enabled again.
        component.enabledSpan_ = std::make_shared<char>();
        if (!component.started_) toStart_.emplace_back(component);
        Guarded([&] { component.OnEnable(); });
    }
}

void World::ActivityChanged(SceneObject& object) {
    if (!object.IsActive()) scheduler.StopRoutinesOfInactiveObjects();
    Wake(ComponentsWithin(object));
}

void World::StartPending() {
    // OnStart may enable further components, so this repeats until none are left.
    while (!toStart_.empty()) {
        for (const Ref<Component>& component : std::exchange(toStart_, {})) {
            // Switching a component off and on before its start queues it twice; the started mark
            // drops the second entry. One that is disabled now is queued again by its next
            // enabling.
            if (!component || component->started_ || component->doomed_ || !component->IsActiveAndEnabled()) continue;
            component->started_ = true;
            // It joins the list of every pass, and RunPass takes it out where its unused flag is
            // set.
            for (CallList& list : calls_) {
                list.components.push_back(component);
                list.sorted = false;
            }
            Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunPass(Pass pass) {
    constexpr void (Component::*Callbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                  &Component::OnLateFrame};
    constexpr Component::Call Flags[] = {Component::PhysicsStepCall, Component::FrameCall, Component::LateFrameCall};

    // The lists grow here, before the loop, and what a callback enables waits in toStart_, so the
    // iteration below is not disturbed.
    StartPending();
    auto& [components, sorted, liveAt] = calls_[int(pass)];
    const auto call = Callbacks[int(pass)];
    const auto flag = Flags[int(pass)];
    const auto idle = [flag](const Ref<Component>& component) { return !component || component->unused_ & flag; };
    // Those that are gone, or that turned out not to have the call, leave the list: before the pass, or after it when
    // that came about in its course.
    const auto thin = [&] {
        std::erase_if(components, idle);
        liveAt = Tracked::Endings();
    };
    // An unchanged count of endings means that no handle in the list can have gone empty, which
    // saves the scan.
    if (liveAt != Tracked::Endings() || !sorted) thin();
    // An unsorted list was thinned just above, and the sort relies on that, since it dereferences
    // every handle.
    if (!std::exchange(sorted, true)) {
        std::ranges::sort(components, {}, [](const auto& component) { return component->serial_; });
    }
    bool thinAfter = false;
    for (const Ref<Component>& handle : components) {
        // Handles are read unchecked until a callback ends some tracked object; from then on each
        // is checked.
        Component* component = liveAt == Tracked::Endings() ? handle.Unchecked() : handle.Get();
        if (!component) continue;
        // A disabled component keeps its place in the list and is merely skipped.
        if (component->IsActiveAndEnabled()) Guarded([&] { (component->*call)(); });
        thinAfter = thinAfter || liveAt != Tracked::Endings() || component->unused_ & flag;
    }
    if (thinAfter) thin();
}

void World::Broadcast(const std::function<void(Component&)>& call) {
    auto components = Scenes::FindAll<Component>();
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components) {
        // Components that never had OnCreate are not told.
        if (component->created_) Guarded([&] { call(*component); });
    }
}

void World::NotifyAppPause(bool paused) {
    Broadcast([paused](Component& component) { component.OnAppPause(paused); });
}

void World::NotifyAppFocus(bool focused) {
    Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::NotifyAppQuit() {
    Broadcast(&Component::OnAppQuit);
}

void World::DestroyLater(SceneObject& object) {
    // The mark takes effect at once for the whole subtree: nothing in it is created, enabled or
    // started any more, though the objects stay until DestroyPending.
    for (Component* component : ComponentsWithin(object)) component->doomed_ = true;
    doomedObjects_.emplace_back(object);
}

void World::DestroyLater(Component& component) {
    component.doomed_ = true;
    doomedComponents_.emplace_back(component);
}

void World::DestroyPending() {
    // Callbacks during destruction may doom more, so this runs until both queues stay empty.
    while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(doomedObjects_, {}));
    }
    scheduler.Prune();
}

void World::Finish(Component& component) {
    component.doomed_ = true;
    // OnDestroy is paired with OnCreate and runs once, even if a component is reached both through
    // its own object and through a doomed parent.
    if (std::exchange(component.created_, false)) Guarded([&] { component.OnDestroy(); });
}

// All are disabled before any is destroyed, and all are told before any is freed, so that the components of one
// scene can still reach each other in those callbacks.
void World::DestroyNow(const std::vector<Ref<SceneObject>>& objects) {
    for (const auto& object : objects) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : objects) {
        if (!object) continue;
        for (Component* component : ComponentsWithin(*object)) Finish(*component);
    }
    // Ended routines are freed while the objects that their locals may refer to still exist.
    scheduler.Prune();
    for (const auto& object : objects) {
        // Checked again, as freeing a parent may have freed a child that is also in the list.
        if (object) object->Detach().reset();
    }
}

void World::DestroyNow(Component& component) {
    component.SetEnabled(false);
    Finish(component);
    scheduler.StopRoutines(component);
    scheduler.Prune();

    auto& owned = component.Object().components_;
    const auto place = std::ranges::find(owned, &component, &std::unique_ptr<Component>::get);
    // Taken out of the object's list before it is freed, so that its destructor does not run while
    // the list still holds it. It is freed when this function returns.
    const auto last = std::move(*place);
    owned.erase(place);
    component.Object().RenewTreeStamp();
    last->EndLife();
}

}  // namespace kd
