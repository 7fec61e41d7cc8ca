#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kd {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step: a kill or a full disk leaves either the old content or the new, never a mix.
/// Logs an error and returns false when the write fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace kd
