/*
 * Puts drawables, environments and post-process volumes at the back of their stage lists on
 * enabling and erases them on disabling, so these lists hold raw pointers without owning anything.
 */
#include "platform/render/Stage.h"

#include "platform/render/Drawable.h"
#include "platform/render/Environment.h"
#include "platform/render/PostProcess.h"
#include "platform/render/Renderer.h"

namespace kd {

Stage::Stage() {
    // Whatever steps on the stage brings the renderer into the frame.
    Shared<Renderer>();
}

// An override has to call this, as StaticBatch does, to be listed.
void Drawable::OnEnable() {
    Shared<Stage>().drawables.push_back(this);
}
void Drawable::OnDisable() {
    std::erase(Shared<Stage>().drawables, this);
}

void SceneEnvironment::OnEnable() {
    Shared<Stage>().environments.push_back(this);
}
void SceneEnvironment::OnDisable() {
    std::erase(Shared<Stage>().environments, this);
}

void PostProcessVolume::OnEnable() {
    Shared<Stage>().volumes.push_back(this);
}
void PostProcessVolume::OnDisable() {
    std::erase(Shared<Stage>().volumes, this);
}

}  // namespace kd
