/*
 * Parses hexadecimal colour text, refusing it unless every character after the hash is a digit.
 */
#include "platform/core/Color.h"

#include <charconv>

namespace kd {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // With eight digits alpha is the lowest byte: "#ff000080" is red at 128/255.
    return text.size() == 7 ? Hex(digits) : Hex(digits >> 8, float(digits & 255) / 255);
}

}  // namespace kd
