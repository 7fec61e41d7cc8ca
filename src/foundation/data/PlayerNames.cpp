/*
 * Draws distinct names for the riders of a race and puts the player first. The list is checked to
 * be free of duplicates and long enough for a full race, and the draw relies on both.
 */
#include "foundation/data/PlayerNames.h"

#include <set>

#include "foundation/data/Checks.h"
#include "foundation/data/GameplayData.h"
#include "platform/core/Log.h"
#include "platform/scene/Run.h"

namespace kd {
namespace NameGenerator {

void NameUtility::NamesList::Check(const JsonValue& json) const {
    // One name may be lost because it is the player's, and GenerateNames asks for one more than
    // the opponents. With 5 as the most opponents, 7 names are needed.
    Require(int(names.size()) > MostOpponents + 1, json["names"], "expected more names than a race has riders");
    std::set<std::string> seen;
    CheckEach(names, json["names"], [&](const std::string& name, const JsonValue& place) {
        Require(!name.empty() && seen.insert(name).second, place, "expected a name that is not in the list yet");
    });
}

const NameUtility::NamesList& NameUtility::CurrentNamesList() {
    return Shared<NamesList>();
}

std::vector<std::string> NameUtility::GetRandomNames(int count) {
    // A copy, since each drawn name is removed from it.
    std::vector<std::string> left = CurrentNamesList().names;
    std::erase(left, Shared<GameData>().PlayerName);
    if (count > int(left.size())) throw Fault("Asking for more random names than there actually are!");

    std::vector<std::string> drawn;
    while (int(drawn.size()) < count) {
        const auto pick = left.begin() + Chance().Range(0, int(left.size()));
        // The name is moved out before its entry is erased, as erasing invalidates the iterator.
        drawn.push_back(std::move(*pick));
        left.erase(pick);
    }
    return drawn;
}

}  // namespace NameGenerator

void PlayerNames::GenerateNames() {
    const int opponents = Shared<GameplayData>().NumberOfOpponents;
    Log::Info("gameplayData.NumberOfOpponents:{}", opponents);
    // One name too many is drawn, and the player's replaces the first: 5 opponents give 6 entries.
    playerNames = NameGenerator::NameUtility::GetRandomNames(opponents + 1);
    playerNames.at(0) = Shared<GameData>().PlayerName;
}

}  // namespace kd
