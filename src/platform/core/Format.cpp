/*
 * Turns numbers into display text and does small string work for the rest of the program. Trim
 * returns a view into its argument, so the caller's text must outlive the result; the other
 * functions return strings of their own.
 */
#include "platform/core/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Fields.h"

namespace kd {

std::string FormatGrouped(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", std::abs(value), decimals);
    // Judged after rounding: -0.4 without decimals is "0", not "-0".
    const bool negative = value < 0 && text.find_first_not_of("0.") != std::string::npos;
    // In "1234567.8" the point is at 7, so commas go in at 4 and then 1: "1,234,567.8". Working
    // leftwards keeps the remaining positions valid.
    for (int at = int(std::min(text.find('.'), text.size())) - 3; at > 0; at -= 3) text.insert(at, 1, ',');
    return negative ? "-" + text : text;
}

std::string FormatWhole(double value, int digits) {
    const long long whole = std::llrint(value);
    return fmt::format("{}{:0{}}", whole < 0 ? "-" : "", std::abs(whole), digits);
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = char(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = char(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 forever. Inserted text is not searched again.
    for (auto at = text.find(what); !what.empty() && at != text.npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> items;
    // "a,,b" gives an empty middle item, while the trailing comma of "a," adds none.
    while (!Trim(list).empty()) {
        const auto comma = std::min(list.find(','), list.size());
        items.emplace_back(Trim(list.substr(0, comma)));
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    return items;
}

}  // namespace kd
