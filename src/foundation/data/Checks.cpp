/*
 * Both bounds are allowed values, and an absent key passes, so a required key needs its own check.
 */
#include "foundation/data/Checks.h"

#include "platform/core/Format.h"

namespace kd {

void RequireRange(const JsonValue& json, std::string_view key, double low, double high) {
    const auto value = json.Find(key);
    if (value && (value->AsNumber() < low || value->AsNumber() > high)) {
        value->Fail(fmt::format("expected a number from {} to {}", low, high));
    }
}

}  // namespace kd
