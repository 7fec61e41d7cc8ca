#include "content/Game.h"

#include "platform/scene/Scene.h"

namespace kd {
namespace {

void LoadDesignerData() {}

void RegisterScenes() {}

}  // namespace

void InstallGame() {
    LoadDesignerData();
    RegisterScenes();
}

void StartGame() {
    InstallGame();
    Scenes::Load(0);
}

}  // namespace kd
