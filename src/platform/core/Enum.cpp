/*
 * Builds a table of names and values from an enumeration's source text, numbering entries as the
 * language does. Lookups scan it in order of declaration.
 */
#include "platform/core/Enum.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/core/Format.h"

namespace kd {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string& item : SplitList(declaration)) {
        const auto equals = item.find('=');
        // "A = 2, B" gives 2 and 3. Text that does not start with a number makes stoi throw.
        if (equals != std::string::npos) next = std::stoi(item.substr(equals + 1));
        entries_.push_back({std::string(Trim(std::string_view(item).substr(0, equals))), next++});
    }
}

std::string EnumTable::Name(int value) const {
    // Where two names share a value, the one declared first is returned.
    const auto entry = std::ranges::find(entries_, value, &Entry::value);
    return entry == entries_.end() ? std::to_string(value) : entry->name;
}

std::optional<int> EnumTable::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    return entry == entries_.end() ? std::nullopt : std::optional(entry->value);
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(entries_, value, &Entry::value) != entries_.end();
}

}  // namespace kd
