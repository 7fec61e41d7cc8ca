/*
 * Ties each GL name to the life of a C++ object, which therefore needs a current context both when
 * it is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace kd {

/// Owns the name of one GL object.
template <auto Create, auto Delete>
class GlObject {
public:
    GlObject() { Create(1, &name_); }
    ~GlObject() { Delete(1, &name_); }
    // A copy would delete the same name a second time.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

inline void SetCapability(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Of the bound texture.
inline void SetSampling(GLint shrinking, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    // GL takes no mipmap filter for magnifying, so the caller chooses the shrinking filter alone.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace kd
