#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/Bitmap.h"

namespace kd {

class Engine;

/// A surface with a current OpenGL ES 3.0 context; its framebuffer 0 is what the renderer draws into.
/// Destroy the engine first. Throws std::runtime_error when there is no display or no GL.
class Display {
public:
    enum class Kind { Window, Offscreen };

    Display(Kind kind, glm::ivec2 size);
    ~Display();

    /// In pixels.
    glm::ivec2 Size() const;
    /// Hands the window's touches, keys, size and focus changes to the game.
    void PumpEvents(Engine& engine);
    void Present();
    /// Waits until all drawing is done.
    void Finish();
    Bitmap Capture() const;

private:
    struct Native;
    std::unique_ptr<Native> native_;
};

}  // namespace kd
