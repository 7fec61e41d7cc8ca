#pragma once

#include "foundation/data/PlayerNames.h"
#include "platform/scene/Component.h"

namespace kd {

/// Draws a field of opponents' names when it starts.
class NameGeneration : public Component {
public:
    int opponentCount = 5;
    std::vector<std::string> opponentsNames;

private:
    void OnStart() override { opponentsNames = NameGenerator::NameUtility::GetRandomNames(opponentCount); }
};

/// `max` excluded.
inline int GetRandomValue(int min, int max) {
    return Chance().Range(min, max);
}

}  // namespace kd
