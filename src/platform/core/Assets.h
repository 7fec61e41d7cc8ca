#pragma once

#include <filesystem>

#include "platform/core/Json.h"

/// The files that ship with the game: those under assets/, and those that the build makes or copies
/// (fonts/, flags/, voice/ and so on). Both are named by their path within the set.
namespace kd::Assets {

/// Throws a DataError when there is no such file.
std::filesystem::path Locate(std::string_view name);
bool Exists(std::string_view name);
std::string ReadBytes(std::string_view name);
JsonValue ReadDocument(std::string_view name);

/// Reads a record of designer data, then calls its `Check(const JsonValue&)` if it has one,
/// which refuses bad values through JsonValue::Fail.
template <class T>
void LoadInto(std::string_view name, T& record) {
    const JsonValue document = ReadDocument(name);
    ReadJson(document, record);
    if constexpr (requires { record.Check(document); }) record.Check(document);
}

template <class T>
T Load(std::string_view name) {
    T record{};
    LoadInto(name, record);
    return record;
}

}  // namespace kd::Assets
