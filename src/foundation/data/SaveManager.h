#pragma once

#include <filesystem>
#include <functional>

#include "platform/core/Json.h"

namespace kd {

/// Reads and writes saved records: one JSON file each in the data folder, named by the record's `SaveName`.
/// A file is replaced in one step, and the later of two requests for it always wins.
class SaveManager {
public:
    enum class Found { Record, NoFile, EmptyFile, Damage };

    /// Overwrites the record from its file. A missing or damaged file is written from the defaults and an empty one
    /// from the record, which then stays as it is.
    template <class T>
    static void LoadData(T& obj, const T& defaultDataObj) {
        const Found found = Read(obj);
        if (found != Found::Record) SaveData(found == Found::EmptyFile ? obj : defaultDataObj);
    }

    /// Indented; on disk when this returns.
    template <class T>
    static void SaveData(const T& obj, const std::filesystem::path& path = {}) {
        WriteNow(path.empty() ? PathOf(T::SaveName) : path, ToJson(obj, JsonStyle::Pretty));
    }

    /// On one line, as the record is now; written on the worker thread.
    template <class T>
    static void SaveDataAsync(const T& obj) {
        WriteLater(PathOf(T::SaveName), ToJson(obj));
    }

    /// Changes the record only if the whole file is sound. A damaged file is moved aside to "<file>.bad".
    template <class T>
    static Found Read(T& obj, std::string* text = nullptr) {
        return ReadDocument(PathOf(T::SaveName), text, [&obj](const JsonValue& json) {
            T loaded = obj;
            ReadJson(json, loaded);
            obj = std::move(loaded);
        });
    }

    /// Returns once every save that was asked for is on disk.
    static void Flush();
    static std::filesystem::path PathOf(std::string_view saveName);

private:
    static Found ReadDocument(const std::filesystem::path& path, std::string* text,
                              const std::function<void(const JsonValue&)>& read);
    static void WriteNow(const std::filesystem::path& path, std::string text);
    static void WriteLater(const std::filesystem::path& path, std::string text);
};

}  // namespace kd
