#pragma once

#include "platform/core/Json.h"

namespace kd {

namespace NameGenerator {

/// Draws racers' names.
struct NameUtility {
    struct NamesList {
        static constexpr const char* AssetFile = "Texts/NamesList.json";

        std::vector<std::string> names;

        void Check(const JsonValue& json) const;

        KD_FIELDS(names)
    };

    static const NamesList& CurrentNamesList();
    /// Distinct names, none of them the player's, since a race tells its riders apart by name.
    /// Asking for more than there are is a Fault.
    static std::vector<std::string> GetRandomNames(int count);
};

}  // namespace NameGenerator

/// The racers of the next race.
struct PlayerNames {
    /// Entry 0 is the player.
    std::vector<std::string> playerNames;

    /// The player, and as many opponents as GameplayData says.
    void GenerateNames();
    void AddPlayerName(std::string name) { playerNames.push_back(std::move(name)); }
    void ResetPlayerName() { playerNames.clear(); }
};

}  // namespace kd
