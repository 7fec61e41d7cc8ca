#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Sprite.h"

namespace kd {

struct Flag {
    int FlagId = 0;  // a CountryNames value
    Sprite FlagSprite;
};

struct Country {
    int CountryId = 0;  // a CountryNames value
    std::string CountryName;
    /// Two letters, which also name the flag's picture.
    std::string Code;

    std::string FlagFile() const { return "flags/" + Code + ".png"; }

    KD_FIELDS(CountryId, CountryName, Code)
};

/// The countries as the player reads them, in CountryNames order.
struct CountriesCollction {
    static constexpr const char* AssetFile = "data/countries.json";

    std::vector<Country> Countries;

    void Check(const JsonValue& json) const;

    KD_FIELDS(Countries)
};

/// Every country's flag, and a shuffled supply of them for the opponents.
class FlagsCollection {
public:
    static constexpr const char* FillFlags = "FillFlagsCollection_Scriptable";

    /// In CountryNames order.
    std::vector<Sprite> flagSprites;
    std::vector<Flag> Flags;

    FlagsCollection();

    const Flag& GetFlag(int id) const { return flagDictionary_.at(id); }
    /// The next of the shuffled order, which starts over after the last.
    const Flag& GetFlag();

    /// Rebuilds `Flags` from `flagSprites`.
    void FillFlagsCollection_Scriptable();
    int FlagsLength() const { return int(Flags.size()); }
    void SetFlagValue(int index) { Flags.at(index).FlagId = index; }
    int GetRandom() const;
    void RemoveFlag(int id);

private:
    void AddFlagsForSearch();

    std::map<int, Flag> flagDictionary_;
    std::vector<int> shuffledKeys_;
    int flagIndex_ = -1;
};

}  // namespace kd
