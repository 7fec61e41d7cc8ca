/*
 * Keeps preferences as a map of strings that is read from preferences.json once, on construction.
 * Each set changes the map and queues the whole file again through FileWriter; integers are stored
 * as decimal text.
 */
#include "platform/device/Preferences.h"

#include <charconv>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/FileWriter.h"
#include "platform/scene/Run.h"

namespace kd {
namespace {

std::filesystem::path File() {
    return Shared<Device>().dataFolder / "preferences.json";
}

}  // namespace

Preferences::Preferences() {
    const auto text = ReadFile(File());
    if (!text) return;
    try {
        values_ = FromJson<decltype(values_)>(JsonValue::Parse(*text, File().string()));
    } catch (const DataError& error) {
        // A malformed file is not fatal: the map stays empty, and the next set replaces the file.
        Log::Error("Starting with no preferences: {}", error.what());
    }
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    const std::string text = GetString(key);
    // Writes to fallback only on success, so a missing, non-numeric or overflowing value leaves it
    // as passed in; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Preferences::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    // The text is made here, so the writer's thread never touches values_.
    Shared<FileWriter>().WriteLater(File(), ToJson(values_, JsonStyle::Pretty));
}

}  // namespace kd
