#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Lists the fields of a record that go to and from JSON, in file order. The keys are the fields' own names.
#define KD_FIELDS(...)                                                               \
    static const std::vector<std::string>& FieldNames() {                            \
        static const std::vector<std::string> names = ::kd::SplitList(#__VA_ARGS__); \
        return names;                                                                \
    }                                                                                \
    template <class Visitor>                                                         \
    void VisitFields(Visitor&& visit) {                                              \
        visit(__VA_ARGS__);                                                          \
    }                                                                                \
    template <class Visitor>                                                         \
    void VisitFields(Visitor&& visit) const {                                        \
        visit(__VA_ARGS__);                                                          \
    }

namespace kd {

/// The trimmed items of a comma-separated list.
std::vector<std::string> SplitList(std::string_view list);

template <class T>
concept Record = requires {
    T::FieldNames();
};

}  // namespace kd
