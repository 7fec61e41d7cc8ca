/*
 * Gives a scene its root objects and passes the game's scene calls on to the current World, so a
 * World must be current before any function of the Scenes namespace is called. Searches by name or
 * tag keep no index: each call walks the trees of all roots afresh and collects the matches.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"

namespace kd {
namespace {

void CollectActive(SceneObject& object, const std::function<bool(const SceneObject&)>& wanted,
                   std::vector<SceneObject*>& matches) {
    // Nothing below an inactive object can be active, so the walk may skip the whole branch.
    if (!object.IsActive()) return;
    if (wanted(object)) matches.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectActive(object.Child(i), wanted, matches);
}

std::vector<SceneObject*> ActiveObjects(const std::function<bool(const SceneObject&)>& wanted) {
    std::vector<SceneObject*> matches;
    for (SceneObject* root : Scenes::AllRoots()) CollectActive(*root, wanted, matches);
    return matches;
}

}  // namespace

SceneObject& Scene::AddObject(std::string name, Vec3 position, Quat rotation) {
    // The constructor is private, and Scene is its friend where std::make_unique is not; hence the
    // plain new.
    SceneObject& object = *roots_.emplace_back(new SceneObject(*this, nullptr, std::move(name)));
    object.SetPose(position, rotation);
    return object;
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

namespace Scenes {

void Register(int buildIndex, std::string name, Builder builder) {
    World::Current().Register(buildIndex, std::move(name), std::move(builder));
}

std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode) {
    return World::Current().RequestLoad(name, mode);
}
std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode) {
    return World::Current().RequestLoad(buildIndex, mode);
}
Scene& Active() {
    return World::Current().ActiveScene();
}
void SetActive(Scene& scene) {
    World::Current().SetActiveScene(scene);
}
Scene* FindLoaded(std::string_view name) {
    return World::Current().FindLoaded(name);
}
Event<Scene&, LoadSceneMode>& Loaded() {
    return World::Current().sceneLoaded;
}
void Build(const std::function<void()>& build) {
    World::Current().Build(build);
}
std::vector<SceneObject*> AllRoots() {
    return World::Current().AllRoots();
}

SceneObject* FindObject(std::string_view name) {
    // Collects every match before taking the first, so an early match saves no time. Among equal
    // names, the earlier root wins, then the object met first going depth first.
    const auto matches = ActiveObjects([name](const SceneObject& object) { return object.name == name; });
    return matches.empty() ? nullptr : matches.front();
}

std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) {
    return ActiveObjects([tag](const SceneObject& object) { return object.tag == tag; });
}

}  // namespace Scenes
}  // namespace kd
