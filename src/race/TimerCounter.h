#pragma once

#include <string>

namespace kd {

/// The arithmetic and the text of the race clock.
class TimerCounter {
public:
    /// The time, moved on by this frame's scaled seconds.
    static float UpdateTime(float seconds);
    /// "mm:ss" of the second that is under way, so 0 reads 00:01.
    static std::string ConvertAndDisplayTime(float seconds);
};

}  // namespace kd
