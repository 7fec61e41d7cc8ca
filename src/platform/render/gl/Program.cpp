/*
 * Builds a GL program from a single GLSL file that holds both stages, put after the common code
 * and a macro for each feature. Every combination of features is thus a program of its own. Once
 * linked, it looks up its uniforms and fixes its texture units; a failure throws an error with the
 * file and the first line of the log.
 */
#include "platform/render/gl/Program.h"

#include "platform/core/Assets.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"

namespace kd {

namespace {

/// In the order of the features' bits.
constexpr const char* FeatureMacros[] = {
    "TEXTURED",        "LIT",          "GLOSSY", "CUTOUT",        "TRANSLUCENT", "SKINNED",  "LAMPS", "MOVING_SHADOWS",
    "SCENERY_SHADOWS", "SOFT_SHADOWS", "GRADED", "PREMULTIPLIED", "CLOUDS",      "RESAMPLED"};

std::string Source(const std::string& file, unsigned features) {
    std::string source;
    for (std::size_t bit = 0; bit < std::size(FeatureMacros); ++bit) {
        // Each macro is defined, as 0 or 1. Features of 5, binary 101, switch on TEXTURED and
        // GLOSSY alone.
        source += fmt::format("#define {} {}\n", FeatureMacros[bit], features >> bit & 1);
    }
    // Restarts the line count, so that a complaint gives the line within the file itself.
    return source + Assets::ReadBytes("shaders/common.glsl") + "#line 1\n" + Assets::ReadBytes(file);
}

/// The first complaint, on one line.
DataError Refusal(const std::string& file, std::string_view log) {
    return DataError(fmt::format("assets/{}: {}", file, log.substr(0, log.find('\n'))));
}

void AttachStage(GLuint program, GLenum stage, const std::string& file, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version before anything else, so it goes ahead of the macros.
    const char* const parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                                 source.c_str()};
    glShaderSource(shader, std::size(parts), parts, nullptr);
    glCompileShader(shader);
    char log[512] = "";
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached. Done before the throw, so a
    // failure leaves no stray handle.
    glDeleteShader(shader);
    if (!compiled) throw Refusal(file, log);
}

}  // namespace

Program::Program(std::string_view name, unsigned features) {
    const std::string file = fmt::format("shaders/{}.glsl", name);
    const std::string source = Source(file, features);
    AttachStage(name_, GL_VERTEX_SHADER, file, source);
    AttachStage(name_, GL_FRAGMENT_SHADER, file, source);
    glLinkProgram(name_);
    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(name_, sizeof log, nullptr, log);
        throw Refusal(file, log);
    }

    // A uniform that the shader lacks or doesn't use gives -1, and GL ignores values set there.
    const auto place = [&](const char* uniform) { return glGetUniformLocation(name_, uniform); };
    pose = place("uPose");
    normalPose = place("uNormalPose");
    bones = place("uBones");
    color = place("uColor");
    uvTransform = place("uUvTransform");
    finish = place("uFinish");
    emission = place("uEmission");
    parameters = place("uParameters");
    grading = place("uScreenGrading");

    // glUniform works on the current program. The units stay with the program, so setting them
    // once is enough.
    Use();
    glUniform1i(place("uSecondTexture"), SecondTextureUnit);
    glUniform1i(place("uMovingShadows"), MovingShadowUnit);
    glUniform1i(place("uSceneryShadows"), SceneryShadowUnit);
}

}  // namespace kd
