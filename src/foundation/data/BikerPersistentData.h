#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/scene/Component.h"

namespace kd {

class Texture;
struct Material;

/// One rider skin.
struct CharacterTexture {
    /// Filled in by the content.
    std::shared_ptr<Texture> textureReference;
    int price = 0;
    UnlockingCurrency currencyUnlocking = UnlockingCurrency::Coins;

    KD_FIELDS(price, currencyUnlocking)
};

struct Character {
    Template reference;
    int price = 0;
};

/// The catalogue of rider skins. Its indexes are those of every save.
struct BikerPersistentData : Tracked {
    static constexpr const char* AssetFile = "data/riders.json";

    // The rider of the garage, and the material that wears the chosen skin; filled in by the content.
    Template character;
    std::shared_ptr<Material> CharacterMaterial;
    std::vector<CharacterTexture> TextureData;
    bool allBikersUnlocked = false;

    void Check(const JsonValue& json) const;

    KD_FIELDS(TextureData, allBikersUnlocked)
};

}  // namespace kd
