#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// Owns a set of root objects, which are loaded and unloaded together.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const { return name_; }
    /// -1 for a scene that is not in the build list.
    int BuildIndex() const { return buildIndex_; }

    SceneObject& AddObject(std::string name, Vec3 position = Vec3(0), Quat rotation = NoRotation);
    std::vector<SceneObject*> Roots() const;

private:
    friend class SceneObject;
    friend class World;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

/// A load that is under way. It takes place at the start of a later frame.
struct SceneLoad {
    /// 0..0.9 while it is prepared, 1 once it is done.
    float progress = 0;
    bool isDone = false;
    /// While false, the load waits at 0.9.
    bool allowActivation = true;
    /// Raised after the new scene's components are created and enabled, before they start.
    Event<> completed;
};

namespace Scenes {

using Builder = std::function<void(Scene&)>;

/// Puts a scene in the build list. A name may stand at several indexes; loading by name takes the first registered.
void Register(int buildIndex, std::string name, Builder builder);

/// An unknown scene is logged as an error and gives null; the current scene stays.
/// Asking again for a single load that is already waiting gives that load.
std::shared_ptr<SceneLoad> Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneLoad> Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

/// The scene that was last loaded singly, unless SetActive chose another since.
Scene& Active();
void SetActive(Scene& scene);
Scene* FindLoaded(std::string_view name);
/// Raised after any scene's components are created and enabled, before they start.
Event<Scene&, LoadSceneMode>& Loaded();

/// Runs `build`, and wakes the components that it added once it has returned.
void Build(const std::function<void()>& build);

/// The root objects of every loaded scene, and those that survive loads.
std::vector<SceneObject*> AllRoots();
/// These search the active objects, all of them: not for every frame.
SceneObject* FindObject(std::string_view name);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> matches;
    for (const SceneObject* root : AllRoots()) {
        if (!includeInactive && !root->IsActive()) continue;
        for (T* match : root->FindAllInChildren<T>(includeInactive)) matches.push_back(match);
    }
    return matches;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
    const auto matches = FindAll<T>(includeInactive);
    return matches.empty() ? nullptr : matches.front();
}

}  // namespace Scenes
}  // namespace kd
