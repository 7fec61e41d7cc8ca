/*
 * Reads saved files and passes writes to the shared file writer. A read first waits for pending
 * writes, then reports whether it found a record, no file, an empty file or damage, from which the
 * caller decides what to write.
 */
#include "foundation/data/SaveManager.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/FileWriter.h"
#include "platform/scene/Run.h"

namespace kd {
namespace {

void SetAside(const std::filesystem::path& path, std::string_view problem) {
    auto kept = path;
    kept += ".bad";
    std::error_code failure;
    // This overload reports a failure instead of throwing, so a file that cannot be renamed is
    // logged and loading goes on.
    std::filesystem::rename(path, kept, failure);
    Log::Error("A save is damaged and starts over: {}. {} {}", problem,
               failure ? "It could not be kept as" : "It is kept as", kept.string());
}

}  // namespace

std::filesystem::path SaveManager::PathOf(std::string_view saveName) {
    return Shared<Device>().dataFolder / fmt::format("{}.json", saveName);
}

SaveManager::Found SaveManager::ReadDocument(const std::filesystem::path& path, std::string* text,
                                             const std::function<void(const JsonValue&)>& read) {
    // Otherwise a save still waiting on the worker thread would be missed and older content read.
    Flush();
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return Found::NoFile;

    try {
        const auto content = ReadFile(path);
        if (!content) throw DataError(path.filename().string() + " cannot be read");
        // Set before parsing, so the caller gets the raw text even when it turns out to be
        // damaged.
        if (text) *text = *content;
        if (content->empty()) return Found::EmptyFile;
        read(JsonValue::Parse(*content, path.filename().string()));
        return Found::Record;
    } catch (const DataError& error) {
        // A DataError thrown by `read` ends here too, so JSON that parses but does not fit the
        // record is also set aside.
        SetAside(path, error.what());
        return Found::Damage;
    }
}

void SaveManager::Flush() {
    Shared<FileWriter>().Flush();
}

void SaveManager::WriteNow(const std::filesystem::path& path, std::string text) {
    Shared<FileWriter>().WriteNow(path, std::move(text));
}

void SaveManager::WriteLater(const std::filesystem::path& path, std::string text) {
    Shared<FileWriter>().WriteLater(path, std::move(text));
}

}  // namespace kd
