/*
 * Reads a whole number from an input field and posts it to a leaderboard, or logs an error and
 * posts nothing.
 */
#include "services/spare/LoginServices.h"

#include <charconv>

#include "platform/ui/InputField.h"

namespace kd {

void LoginServices::Post(LeaderboardID board, const InputField& input) {
    const std::string text(Trim(input.Value()));
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" yields 12 with no error;
    // only the end check rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        return Log::Error("\"{}\" is not a whole number", text);
    GameplayServiceManager::instance->PostOnLeaderBoard(board, value);
}

}  // namespace kd
