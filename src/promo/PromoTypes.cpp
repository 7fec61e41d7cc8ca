/*
 * Turns the server's text into promo values: a type name that matches nothing gives an empty
 * result, and a JSON field without a value keeps its default.
 */
#include "promo/PromoTypes.h"

namespace kd {
namespace {

/// `names` are in the order of the type's values.
template <class Type>
std::optional<Type> Named(std::string_view name, std::initializer_list<std::string_view> names) {
    // The position is the value, so "native" at position 2 gives NATIVE.
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(Type(found - names.begin()));
}

}  // namespace

std::optional<UTM_Type> ImageTypeNamed(std::string_view serverType) {
    return Named<UTM_Type>(serverType, {"icon", "smartbanner", "native", "interstitial"});
}

std::optional<UTM_Video_Type> VideoTypeNamed(std::string_view serverType) {
    return Named<UTM_Video_Type>(serverType,
                                 {"iconvideo", "bannervideo", "nativevideo", "interstitialvideo", "rewardedvideo"});
}

bool Variables::ListsScreen(Screen_Name name) const {
    return std::ranges::count(screen, NameOf(name)) > 0;
}

void ReadJson(const JsonValue& json, Variables& item) {
    auto name = Variables::FieldNames().begin();
    const auto read = [&](auto& field) {
        // The name advances even for an absent field, which keeps names and fields in step; the
        // comma fold visits the fields from left to right.
        if (const auto value = json.Find(*name++); value && !value->IsNull()) ReadJson(*value, field);
    };
    item.VisitFields([&](auto&... fields) { (read(fields), ...); });
}

}  // namespace kd
