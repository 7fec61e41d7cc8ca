#pragma once

#include <string_view>

#include "platform/render/gl/GlObject.h"

namespace kd {

/// The parts of a shader that can be left out. Each is a macro in its source.
namespace feature {
enum : unsigned {
    Textured = 1 << 0,
    Lit = 1 << 1,
    Glossy = 1 << 2,
    Cutout = 1 << 3,
    Translucent = 1 << 4,
    Skinned = 1 << 5,
    Lamps = 1 << 6,
    MovingShadows = 1 << 7,
    SceneryShadows = 1 << 8,
    SoftShadows = 1 << 9,
    Graded = 1 << 10,
    Premultiplied = 1 << 11,
    Clouds = 1 << 12,
    /// For a pass over the screen from a picture of another size.
    Resampled = 1 << 13,
};
}  // namespace feature

/// The texture units of the samplers other than uTexture, which reads unit 0.
enum TextureUnit { SecondTextureUnit = 1, MovingShadowUnit, SceneryShadowUnit };

/// One variant of a shader: assets/shaders/NAME.glsl, which holds both stages. A DataError if it does not compile.
class Program {
public:
    Program(std::string_view name, unsigned features);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(name_); }

    // The places of the uniforms; -1, which GL ignores, for those that it does not have.
    GLint pose, normalPose, bones, color, uvTransform, finish, emission, parameters, grading;

private:
    GLuint name_ = glCreateProgram();
};

}  // namespace kd
