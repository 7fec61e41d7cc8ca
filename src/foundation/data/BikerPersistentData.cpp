/*
 * Refuses a rider catalogue without skins, with a negative price or with a skin unlocked by
 * levels. Data needs the first skin, which it makes the player's own.
 */
#include "foundation/data/BikerPersistentData.h"

#include "foundation/data/Checks.h"

namespace kd {

void BikerPersistentData::Check(const JsonValue& json) const {
    Require(!TextureData.empty(), json["TextureData"], "expected at least one skin");
    CheckEach(TextureData, json["TextureData"], [](const CharacterTexture& skin, const JsonValue& place) {
        Require(skin.price >= 0, place, "expected a price of 0 or more");
        Require(skin.currencyUnlocking != UnlockingCurrency::LevelProgression, place, "no level gives a rider");
    });
}

}  // namespace kd
