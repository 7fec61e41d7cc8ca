/*
 * Turns event parameters into text; AsText works on its own copy, so the caller's list keeps its
 * typed values.
 */
#include "platform/online/AnalyticsServices.h"

#include "platform/core/Format.h"

namespace kd {

std::string EventParameter::Text() const {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

EventParameters AsText(EventParameters parameters) {
    for (EventParameter& parameter : parameters) parameter.value = parameter.Text();
    return parameters;
}

}  // namespace kd
