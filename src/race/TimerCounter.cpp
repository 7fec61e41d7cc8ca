/*
 * Moves a race time on by one frame and formats it, so that 59.2 seconds reads 01:00.
 */
#include "race/TimerCounter.h"

#include <fmt/core.h>

#include "platform/scene/Run.h"

namespace kd {

float TimerCounter::UpdateTime(float seconds) {
    return seconds + Time::Delta();
}

std::string TimerCounter::ConvertAndDisplayTime(float seconds) {
    const int whole = int(seconds + 1);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace kd
