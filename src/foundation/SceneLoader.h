#pragma once

#include "foundation/Scene_Type.h"
#include "platform/scene/Scene.h"

namespace kd {

/// Loads scenes by their build index.
class SceneLoader : public Component {
public:
    static inline Ref<SceneLoader> Instance;

    int LoadingTime = 1;

    static void LoadScene(Scene_Type scene, LoadSceneMode mode = LoadSceneMode::Single);
    /// The build index of the active scene.
    static int CurrentLevel();

private:
    void OnCreate() override;
};

}  // namespace kd
