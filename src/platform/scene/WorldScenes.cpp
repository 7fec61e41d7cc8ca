/*
 * Queues scene loads and carries them out one at a time. RequestLoad looks up a registered
 * definition and Enqueue hands back a status to watch; AdvanceLoads, called repeatedly, marks the
 * front load as prepared and on a later call runs Perform, which builds the scene and raises the
 * events. Loads behind the front one wait until it has been let through.
 */
#include "platform/scene/World.h"

namespace kd {
namespace {

constexpr float Prepared = 0.9f;

}  // namespace

World::World() {
    active_ = scenes_.emplace_back(std::make_unique<Scene>("Empty", -1)).get();
}

void World::Register(int buildIndex, std::string name, Scenes::Builder builder) {
    buildList_.push_back({buildIndex, std::move(name), std::move(builder)});
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, LoadSceneMode mode) {
    const auto definition = std::ranges::find(buildList_, name, &Definition::name);
    if (definition != buildList_.end()) return Enqueue(*definition, mode);
    Log::Error("The scene \"{}\" is not in the build list; register it with Scenes::Register", name);
    return nullptr;
}

std::shared_ptr<SceneLoad> World::RequestLoad(int buildIndex, LoadSceneMode mode) {
    const auto definition = std::ranges::find(buildList_, buildIndex, &Definition::buildIndex);
    if (definition != buildList_.end()) return Enqueue(*definition, mode);
    Log::Error("No scene has the build index {}; register one with Scenes::Register", buildIndex);
    return nullptr;
}

std::shared_ptr<SceneLoad> World::Enqueue(const Definition& definition, LoadSceneMode mode) {
    // A second Single request for a scene already queued that way shares the first one's status,
    // so a double tap builds it once. Additive requests each get an entry of their own.
    for (const PendingLoad& load : loads_) {
        const bool bothSingle = mode == LoadSceneMode::Single && load.mode == mode;
        if (bothSingle && load.definition.name == definition.name) return load.status;
    }
    return loads_.emplace_back(definition, mode, std::make_shared<SceneLoad>()).status;
}

// A load shows as prepared for one frame first, so that a loading screen is on show while the scene is built.
void World::AdvanceLoads() {
    if (loads_.empty()) return;
    SceneLoad& status = *loads_.front().status;
    // The exchange returns the old progress: the first call stores 0.9 and leaves, and a later one
    // finds 0.9 and goes on if activation is allowed.
    if (std::exchange(status.progress, Prepared) < Prepared || !status.allowActivation) return;

    // Taken off the queue before it runs, since Perform edits loads_ and a builder may request
    // further loads, either of which could move or erase the element.
    const PendingLoad load = std::move(loads_.front());
    loads_.erase(loads_.begin());
    Guarded([&] { Perform(load); });
}

void World::Perform(const PendingLoad& load) {
    auto fresh = std::make_unique<Scene>(load.definition.name, load.definition.buildIndex);
    Scene& scene = *fresh;
    if (load.mode == LoadSceneMode::Single) {
        std::erase_if(loads_, [](const PendingLoad& other) { return other.mode == LoadSceneMode::Additive; });
        // The old objects die while their scenes and active_ are still valid; the scenes are freed
        // after that and active_ moves on.
        EmptyScenes(false);
        scenes_.clear();
        active_ = &scene;
    }
    scenes_.push_back(std::move(fresh));

    underConstruction_ = &scene;
    Guarded([&] {
        Build([&] {
            load.definition.builder(scene);
            // Cleared as soon as the builder returns, so that whatever the rest of Build creates
            // goes to the active scene. The reset after Guarded covers a builder that threw before
            // reaching this one.
            underConstruction_ = nullptr;
        });
    });
    underConstruction_ = nullptr;

    load.status->progress = 1;
    load.status->isDone = true;
    sceneLoaded.Raise(scene, load.mode);
    load.status->completed.Raise();
}

void World::UnloadAll() {
    EmptyScenes(false);
    EmptyScenes(true);
}

// Until nothing is left, since a dying component may still make an object.
void World::EmptyScenes(bool survivorsToo) {
    while (true) {
        std::vector<Ref<SceneObject>> roots;
        for (SceneObject* root : AllRoots()) {
            if (survivorsToo || root->scene_ != &survivors_) roots.emplace_back(root);
        }
        if (roots.empty()) return;
        DestroyNow(roots);
    }
}

Scene* World::FindLoaded(std::string_view name) const {
    const auto scene = std::ranges::find(scenes_, name, &Scene::Name);
    return scene == scenes_.end() ? nullptr : scene->get();
}

std::vector<SceneObject*> World::AllRoots() const {
    std::vector<SceneObject*> roots = survivors_.Roots();
    for (const auto& scene : scenes_) std::ranges::copy(scene->Roots(), std::back_inserter(roots));
    return roots;
}

}  // namespace kd
