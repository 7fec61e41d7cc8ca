#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration at namespace scope together with its names: KD_ENUM(Side, Left = 0, Right = 1);
/// Values are decimal literals, or follow on from the one before.
#define KD_ENUM(Type, ...)                                \
    enum class Type { __VA_ARGS__ };                      \
    inline const ::kd::EnumTable& TableOf(Type) {         \
        static const ::kd::EnumTable table(#__VA_ARGS__); \
        return table;                                     \
    }                                                     \
    static_assert(true)

namespace kd {

class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries_; }
    /// The number as text, for a value that has no name.
    std::string Name(int value) const;
    std::optional<int> Find(std::string_view name) const;
    bool Has(int value) const;

private:
    std::vector<Entry> entries_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf(value).Name(int(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = TableOf(E{}).Find(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

/// Whether the value is one that the enumeration declares.
template <NamedEnum E>
bool IsDeclared(E value) {
    return TableOf(value).Has(int(value));
}

template <NamedEnum E>
std::vector<E> ValuesOf() {
    std::vector<E> values;
    for (const auto& entry : TableOf(E{}).Entries()) values.push_back(E(entry.value));
    return values;
}

}  // namespace kd
