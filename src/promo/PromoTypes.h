#pragma once

#include "platform/core/Json.h"
#include "platform/ui/Sprite.h"

namespace kd {

KD_ENUM(UTM_Type, ICON = 0, SMART_BANNER = 1, NATIVE = 2, INTERSTITIAL = 3);
KD_ENUM(UTM_Video_Type, ICON_VIDEO = 0, BANNER_VIDEO = 1, NATIVE_VIDEO = 2, INTERSTITIAL_VIDEO = 3, REWARDED_VIDEO = 4);
KD_ENUM(UTM_Generic_Type, ICON = 0, BANNER = 1, NATIVE = 2);
/// The names are the server's; the values are those of the game's states.
KD_ENUM(Screen_Name, loading = 0, main_menu = 1, mode_selection = 2, level_selection = 3, garage = 4, quit = 5,
        setting = 6, shop = 7, gameplay = 14, paused = 15, respawn = 16, pre_complete = 17, level_complete = 18,
        pre_fail = 19, level_failed = 20, crash = 21, daily_reward = 22);

/// What the server's `type` text stands for, if it is of that kind.
std::optional<UTM_Type> ImageTypeNamed(std::string_view serverType);
std::optional<UTM_Video_Type> VideoTypeNamed(std::string_view serverType);

constexpr bool IsFullScreen(UTM_Type type) {
    return type == UTM_Type::INTERSTITIAL;
}
constexpr bool IsFullScreen(UTM_Video_Type type) {
    return type == UTM_Video_Type::INTERSTITIAL_VIDEO || type == UTM_Video_Type::REWARDED_VIDEO;
}

/// One promo, as the server lists it.
struct Variables {
    int id = 0;
    int priority = 0;
    std::string title;
    /// The address of the image or video.
    std::string file;
    /// A store package name or an address.
    std::string link;
    std::string type;
    std::vector<std::string> screen;
    int duration = 0;  // seconds

    bool ListsScreen(Screen_Name name) const;

    KD_FIELDS(id, priority, title, file, link, type, screen, duration)
};
/// The server writes null for a field that was left blank.
void ReadJson(const JsonValue& json, Variables& item);

struct UTM_Obj_Class {
    std::vector<Variables> UTM_Data;
};

struct ImageData : Variables {
    Sprite sprite;
    UTM_Type typeOf = UTM_Type::ICON;
};

struct VideoData : Variables {
    std::string videoPath;
    UTM_Video_Type typeOf = UTM_Video_Type::ICON_VIDEO;
};

using ImageList = std::vector<std::shared_ptr<const ImageData>>;
using VideoList = std::vector<std::shared_ptr<const VideoData>>;

/// The first item from `index` on, round the list, that may show on this screen; `index` moves past it.
template <class List>
typename List::value_type NextPromo(const List& list, int& index, Screen_Name screen) {
    for (std::size_t looked = 0; looked < list.size(); ++looked) {
        index %= int(list.size());
        const auto& item = list[index++];
        if (IsFullScreen(item->typeOf) || item->ListsScreen(screen)) return item;
    }
    return nullptr;
}

/// Which promo types this game accepts, and on which screens.
struct PreDefineData {
    static constexpr const char* AssetFile = "data/promo.json";

    struct CustomImageDataType {
        UTM_Type imageType = UTM_Type::ICON;
        std::vector<std::string> screenNames;

        KD_FIELDS(imageType, screenNames)
    };
    struct CustomVideoDataType {
        UTM_Video_Type videoType = UTM_Video_Type::ICON_VIDEO;
        std::vector<std::string> screenNames;

        KD_FIELDS(videoType, screenNames)
    };

    std::vector<CustomImageDataType> imageAllUserData;
    std::vector<CustomVideoDataType> videoAllUserData;

    KD_FIELDS(imageAllUserData, videoAllUserData)
};

}  // namespace kd
