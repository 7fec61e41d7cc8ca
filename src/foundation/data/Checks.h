#pragma once

#include "platform/core/Json.h"

// For the checks of designer data and the repair of saves.

namespace kd {

inline void Require(bool holds, const JsonValue& json, std::string_view problem) {
    if (!holds) json.Fail(problem);
}

/// Refuses the key's number when it is present and out of bounds.
void RequireRange(const JsonValue& json, std::string_view key, double low, double high);

/// Calls `check` with each item of a list that was read from `json`, and the place that it came from.
template <class T, class Check>
void CheckEach(const std::vector<T>& items, const JsonValue& json, Check check) {
    const auto places = json.Items();
    for (std::size_t i = 0; i < items.size(); ++i) check(items[i], places[i]);
}

/// Gives a list that is too short the rest of the model's items.
template <class T>
void PadFrom(std::vector<T>& list, const std::vector<T>& model) {
    if (list.size() < model.size()) list.insert(list.end(), model.begin() + list.size(), model.end());
}

}  // namespace kd
