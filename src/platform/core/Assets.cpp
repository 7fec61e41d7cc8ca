/*
 * Finds shipped files by name next to the executable and reads them. Every lookup goes through
 * Search, and the functions that need the file turn its absence into a DataError naming the asset.
 */
#include "platform/core/Assets.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"

namespace kd::Assets {
namespace {

std::optional<std::filesystem::path> Search(std::string_view name) {
    // Resolved once, from Linux's link to the running program, so the working directory does not
    // matter.
    static const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The order decides: a file in assets hides one of the same name in generated.
    for (const char* folder : {"assets", "generated"}) {
        auto path = home / folder / name;
        if (std::filesystem::exists(path)) return path;
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path Locate(std::string_view name) {
    const auto path = Search(name);
    if (!path) throw DataError(fmt::format("assets/{}: the file is missing", name));
    return *path;
}

bool Exists(std::string_view name) {
    return Search(name).has_value();
}

std::string ReadBytes(std::string_view name) {
    auto bytes = ReadFile(Locate(name));
    if (!bytes) throw DataError(fmt::format("assets/{}: the file cannot be read", name));
    return *std::move(bytes);
}

JsonValue ReadDocument(std::string_view name) {
    return JsonValue::Parse(ReadBytes(name), fmt::format("assets/{}", name), JsonValue::UnknownKeys::Refuse);
}

}  // namespace kd::Assets
