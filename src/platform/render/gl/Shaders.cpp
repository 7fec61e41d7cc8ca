/*
 * Checks the shaders ahead of their use: one function looks up each source file, the other
 * compiles each shader without features, where a failure throws a DataError.
 */
#include "platform/render/Shaders.h"

#include "platform/core/Assets.h"
#include "platform/core/Format.h"
#include "platform/render/gl/Program.h"

namespace kd {
namespace {

constexpr const char* ShaderNames[] = {"surface", "shadow", "sky", "overlay", "blur", "soften", "edges"};

}  // namespace

void RequireShaderFiles() {
    Assets::Locate("shaders/common.glsl");
    for (const char* name : ShaderNames) Assets::Locate(fmt::format("shaders/{}.glsl", name));
}

void CheckShadersCompile() {
    for (const char* name : ShaderNames) const Program compiled(name, 0);
}

}  // namespace kd
