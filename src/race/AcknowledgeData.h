#pragma once

#include <string>

#include "platform/core/Enum.h"

namespace kd {

KD_ENUM(AcknowledgeType, GENERAL = 0, FINAL_LAP = 1, YOU_WIN = 2, WRONG_WAY = 3, ELEMINATION = 4);

/// An announcement of the race, on its way to the pop-up that shows it.
struct AcknowledgeData {
    AcknowledgeType acknowlegeType = AcknowledgeType::GENERAL;
    int RankNumber = 0;
    std::string SimpleText;
    bool IsPlayer = false;
};

}  // namespace kd
