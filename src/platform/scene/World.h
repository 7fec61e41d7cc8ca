#pragma once

#include <array>

#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/TweenPlayer.h"

namespace kd {

/// The loaded scenes and the lives of their components. For the engine's own use; the game goes through Scenes.
class World {
public:
    enum class Pass { PhysicsStep, Frame, LateFrame };

    static World& Current();
    World();

    Scheduler scheduler;
    TweenPlayer tweens;
    Event<Scene&, LoadSceneMode> sceneLoaded;

    void Register(int buildIndex, std::string name, Scenes::Builder builder);
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, LoadSceneMode mode);
    std::shared_ptr<SceneLoad> RequestLoad(int buildIndex, LoadSceneMode mode);
    void AdvanceLoads();
    void UnloadAll();

    Scene& ActiveScene() const { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene& SceneForNewObjects() const { return underConstruction_ ? *underConstruction_ : *active_; }
    Scene& Survivors() { return survivors_; }
    Scene* FindLoaded(std::string_view name) const;
    std::vector<SceneObject*> AllRoots() const;

    void Build(const std::function<void()>& build);
    void ComponentAdded(Component& component);
    /// Creates, enables or disables a component, as its flags and its object's now call for.
    void Refresh(Component& component);
    void ActivityChanged(SceneObject& object);

    /// Starts the components that are waiting to, then calls all that have this callback, oldest first.
    void RunPass(Pass pass);
    void StartPending();
    void NotifyAppPause(bool paused);
    void NotifyAppFocus(bool focused);
    void NotifyAppQuit();

    void DestroyLater(SceneObject& object);
    void DestroyLater(Component& component);
    void DestroyPending();

private:
    struct Definition {
        int buildIndex;
        std::string name;
        Scenes::Builder builder;
    };
    struct PendingLoad {
        Definition definition;
        LoadSceneMode mode;
        std::shared_ptr<SceneLoad> status;
    };
    struct CallList {
        std::vector<Ref<Component>> components;
        bool sorted = true;
        /// Tracked::Endings when every handle was last found live. Asking a handle touches memory of its own, which
        /// the picture has pushed out of the caches, and a pass would ask each of them every frame.
        std::uint64_t liveAt = 0;
    };

    std::shared_ptr<SceneLoad> Enqueue(const Definition& definition, LoadSceneMode mode);
    void Perform(const PendingLoad& load);
    void EmptyScenes(bool survivorsToo);

    static void Create(Component& component);
    static void Finish(Component& component);
    void Wake(const std::vector<Component*>& components);
    void DestroyNow(const std::vector<Ref<SceneObject>>& objects);
    void DestroyNow(Component& component);
    void Broadcast(const std::function<void(Component&)>& call);

    std::vector<Definition> buildList_;
    std::vector<PendingLoad> loads_;
    Scene survivors_{"Survivors", -1};
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* underConstruction_ = nullptr;

    int buildDepth_ = 0;
    std::uint64_t nextSerial_ = 0;
    std::vector<Component*> built_;
    std::vector<Ref<Component>> toStart_;
    std::array<CallList, 3> calls_;
    std::vector<Ref<SceneObject>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace kd
