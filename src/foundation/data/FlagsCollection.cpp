/*
 * Builds a flag for each country and deals them out in random order. The country list becomes
 * sprites, the sprites become numbered flags, and those fill the lookup by id and the shuffled
 * keys, so the constructor's steps must keep their order. Removing a flag takes it out of the
 * lookup and the keys but leaves `Flags` whole.
 */
#include "foundation/data/FlagsCollection.h"

#include "foundation/data/Checks.h"
#include "foundation/data/CountryNames.h"
#include "platform/render/Texture.h"
#include "platform/scene/Run.h"

namespace kd {
namespace {

Sprite FlagOf(const Country& country) {
    // The file name is copied because the loader can run after `country` is gone.
    const auto load = [file = country.FlagFile()] {
        auto picture = Bitmap::Decode(Assets::ReadBytes(file));
        if (!picture) throw DataError(file + " is not a picture");
        return std::move(*picture);
    };
    return Texture::Lazy(load, AlbumTexture);
}

}  // namespace

void CountriesCollction::Check(const JsonValue& json) const {
    Require(Countries.size() == ValuesOf<CountryNames>().size(), json["Countries"], "expected every country");
    int id = 0;
    CheckEach(Countries, json["Countries"], [&](const Country& country, const JsonValue& place) {
        // Position and id must agree, since flags are numbered by position.
        Require(country.CountryId == id++, place, "expected the countries in the order of their ids");
        Require(country.Code.size() == 2, place, "expected a code of two letters");
    });
}

FlagsCollection::FlagsCollection() {
    for (const Country& country : Shared<CountriesCollction>().Countries) flagSprites.push_back(FlagOf(country));
    FillFlagsCollection_Scriptable();
    AddFlagsForSearch();
}

void FlagsCollection::FillFlagsCollection_Scriptable() {
    Flags.clear();
    // The length before each push is the new flag's id: 0, 1, 2 and so on.
    for (const Sprite& sprite : flagSprites) Flags.push_back({FlagsLength(), sprite});
}

void FlagsCollection::AddFlagsForSearch() {
    for (int id = 0; id < FlagsLength(); ++id) {
        flagDictionary_[id] = Flags[id];
        shuffledKeys_.push_back(id);
    }
    Chance().Shuffle(shuffledKeys_);
}

const Flag& FlagsCollection::GetFlag() {
    // The index starts at -1, so the first call deals position 0.
    flagIndex_ = flagIndex_ + 1 < int(shuffledKeys_.size()) ? flagIndex_ + 1 : 0;
    return GetFlag(shuffledKeys_.at(flagIndex_));
}

int FlagsCollection::GetRandom() const {
    return Chance().Range(0, int(flagDictionary_.size()));
}

void FlagsCollection::RemoveFlag(int id) {
    flagDictionary_.erase(id);
    std::erase(shuffledKeys_, id);
}

}  // namespace kd
