#pragma once

#include <memory>

#include "platform/core/Math.h"
#include "platform/render/gl/GlObject.h"

namespace kd {

/// Somewhere to draw: the screen, or a framebuffer.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};

    void Bind() const;
    /// Stretches the colours over another surface.
    void CopyTo(const Surface& other) const;
};

/// A surface in memory, with a texture to read it by.
class Framebuffer {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled, ShadowMap };

    Framebuffer(glm::ivec2 size, Kind kind);
    /// The framebuffer in `slot`, made anew if there is none of this size.
    static Framebuffer& Fit(std::unique_ptr<Framebuffer>& slot, glm::ivec2 size, Kind kind);

    Surface AsSurface() const { return {framebuffer_, size_}; }
    /// Not of a multisampled one.
    void BindTexture(int unit = 0) const;

private:
    glm::ivec2 size_;
    GlFramebuffer framebuffer_;
    GlTexture texture_;
    GlRenderbuffer samples_;
    GlRenderbuffer depth_;
};

}  // namespace kd
