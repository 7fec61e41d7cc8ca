/*
 * Reads whole files into memory and replaces files by way of a temporary sibling that is synced
 * and then renamed over the target. The stream sits in an owning pointer, so every way out of a
 * function closes it.
 */
#include "platform/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <unistd.h>

#include "platform/core/Log.h"

namespace kd {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool WriteAndSync(const std::filesystem::path& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    // Writing one item of size zero returns 0, so empty content has to skip fwrite. fsync sees
    // only what the kernel holds, hence fflush first.
    return file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string content;
    char block[1 << 16];
    std::size_t count = sizeof block;
    // A short block means the end or an error; ferror tells them apart afterwards.
    while (count == sizeof block) {
        count = std::fread(block, 1, sizeof block, file.get());
        content.append(block, count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return content;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (WriteAndSync(temporary, content) && std::rename(temporary.c_str(), path.c_str()) == 0) return true;

    // The message reads errno before unlink can change it.
    Log::Error("Could not write {}: {}", path.string(), std::generic_category().message(errno));
    unlink(temporary.c_str());
    return false;
}

}  // namespace kd
