#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/Enum.h"

/// Enumerations format as their names.
template <kd::NamedEnum E>
struct fmt::formatter<E> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(E value, format_context& context) const {
        return fmt::format_to(context.out(), "{}", kd::NameOf(value));
    }
};

namespace kd {

/// "12,345.6": a comma between thousands and this many decimals. Halves go to the even neighbour.
std::string FormatGrouped(double value, int decimals = 0);
/// "07": the nearest whole number, padded with zeros to this many digits. Halves go to the even neighbour.
std::string FormatWhole(double value, int digits = 1);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

}  // namespace kd
