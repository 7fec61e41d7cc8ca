#pragma once

#include <filesystem>

#include "platform/core/Event.h"
#include "platform/core/Format.h"

namespace kd::Log {

enum class Level { Info, Warning, Error };

/// Sends the log to a size-capped file in `folder`, and to the terminal as well when `verbose`.
void Open(const std::filesystem::path& folder, bool verbose);
void Close();
/// Whether the log also goes to the terminal (`verbose` when it was opened).
bool ToTerminal();
/// While off, nothing reaches the file or the terminal. Opening the log turns it on.
void SetEnabled(bool enabled);

/// Any thread may write.
void Write(Level level, std::string_view line);
/// Raised for every line, on the thread that wrote it and under the log's lock.
Event<Level, std::string_view>& Written();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace kd::Log
