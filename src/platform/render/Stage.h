#pragma once

#include <vector>

namespace kd {

class Camera;
class Drawable;
class PostProcessVolume;
class SceneEnvironment;
class VirtualCamera;

/// The enabled components that make up the picture, each list in the order of enabling. Reached as Shared<Stage>().
struct Stage {
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
    std::vector<VirtualCamera*> virtualCameras;
    std::vector<SceneEnvironment*> environments;
    std::vector<PostProcessVolume*> volumes;
    /// Changes with the batched scenery, whose shadows are kept from frame to frame.
    int sceneryVersion = 0;

    Stage();
};

}  // namespace kd
