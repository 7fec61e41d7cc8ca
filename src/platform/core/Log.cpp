/*
 * Sends lines to a rotating file, and to stderr on request, and raises each one as an event. One
 * lock guards the logger and its settings, so the sinks can be the kind that does no locking.
 * Lines written while the log is closed or disabled still reach the listeners.
 */
#include "platform/core/Log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace kd::Log {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t OlderFiles = 1;

// Recursive because listeners run while Write holds it, and one that logs again on the same thread
// would otherwise deadlock.
std::recursive_mutex lock;
std::unique_ptr<spdlog::logger> logger;
bool toTerminal = false;

}  // namespace

void Open(const std::filesystem::path& folder, bool verbose) {
    const std::scoped_lock guard(lock);
    logger = std::make_unique<spdlog::logger>("kneedown");
    toTerminal = verbose;
    logger->sinks().push_back(
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(folder / "kneedown.log", MaxFileBytes, OlderFiles));
    if (verbose) logger->sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_st>());
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    // Info lines may wait in the buffer until a warning, an error or closing flushes them.
    logger->flush_on(spdlog::level::warn);
}

void Close() {
    const std::scoped_lock guard(lock);
    logger.reset();
}

bool ToTerminal() {
    const std::scoped_lock guard(lock);
    return logger && toTerminal;
}

void SetEnabled(bool enabled) {
    const std::scoped_lock guard(lock);
    if (logger) logger->set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order must match that enumeration.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock guard(lock);
    if (logger) logger->log(Levels[int(level)], spdlog::string_view_t(line.data(), line.size()));
    Written().Raise(level, line);
}

Event<Level, std::string_view>& Written() {
    static Event<Level, std::string_view> written;
    return written;
}

}  // namespace kd::Log
