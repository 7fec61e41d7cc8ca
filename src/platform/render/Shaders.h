#pragma once

// Shaders are compiled when they are first drawn with, which would be too late to refuse a bad one.
// Both of these throw a DataError that names the file.

namespace kd {

void RequireShaderFiles();
/// Compiles the plainest variant of each. Needs a current GL context.
void CheckShadersCompile();

}  // namespace kd
