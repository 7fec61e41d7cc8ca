/*
 * Creates the storage for each kind of framebuffer and binds or copies surfaces. Colour and shadow
 * kinds draw into a texture that can be sampled later; the multisampled kind draws into
 * renderbuffers, whose colour has to be copied to another surface before it can be sampled.
 */
#include "platform/render/gl/Framebuffer.h"

namespace kd {

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Leaves the two surfaces bound for reading and drawing and the viewport as it was, so Bind comes
// before the next drawing.
void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Equal sizes copy pixel for pixel; GL allows no scaling from a multisampled source.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Framebuffer::Framebuffer(glm::ivec2 size, Kind kind) : size_(size) {
    // A device rounds this up to the fewest samples that it has.
    const int samples = kind == Kind::Multisampled ? 2 : 0;
    const auto attachBuffer = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    const auto attachTexture = [&](GLint format, GLenum channels, GLenum type, GLenum attachment) {
        BindTexture();
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, channels, type, nullptr);
        SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture_, 0);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (kind == Kind::ShadowMap) {
        attachTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_DEPTH_ATTACHMENT);
        // Sampling then returns the result of a depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    if (kind == Kind::Multisampled) {
        attachBuffer(samples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        attachTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_COLOR_ATTACHMENT0);
    }
    // With 0 samples this is plain storage.
    if (kind != Kind::Color) attachBuffer(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // New storage has undefined contents, so the colour starts as transparent black.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Framebuffer& Framebuffer::Fit(std::unique_ptr<Framebuffer>& slot, glm::ivec2 size, Kind kind) {
    // Only the size is compared, so a slot must keep to one kind. A new size destroys the old
    // framebuffer, and references to it with it.
    if (!slot || slot->size_ != size) slot = std::make_unique<Framebuffer>(size, kind);
    return *slot;
}

void Framebuffer::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Unit 0 is active again afterwards, so later texture calls do not change the one bound here
    // to another unit.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace kd
