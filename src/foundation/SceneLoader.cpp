/*
 * Loads a scene by turning its Scene_Type into the build index, so Menu loads scene 25.
 */
#include "foundation/SceneLoader.h"

#include "foundation/Singleton.h"

namespace kd {

void SceneLoader::OnCreate() {
    KeepFirst(Instance, *this);
}

void SceneLoader::LoadScene(Scene_Type scene, LoadSceneMode mode) {
    Log::Info("LoadScene: [{}]", scene);
    Scenes::Load(int(scene), mode);
}

int SceneLoader::CurrentLevel() {
    return Scenes::Active().BuildIndex();
}

}  // namespace kd
