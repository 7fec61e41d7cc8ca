/*
 * Checks links before handing them to the host's callback, and serves settings out of one JSON
 * document. That document starts as config.json, Override merges further files over it, and At
 * walks it key by key for the typed Get.
 */
#include "platform/device/Device.h"

#include "platform/core/Assets.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace kd {

void Device::OpenUrl(const std::string& url) const {
    const std::string lower = ToLower(url);
    const bool known = lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
    // Taken as unsigned char, UTF-8 bytes of 128 and up do not turn negative and pass as
    // printable.
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
    if (!known || !printable) return Log::Warning("Refused to open a link that is not a web or mail address");
    Log::Info("Opening {}", url);
    if (openLink) openLink(url);
}

Config::Config() : document_(Assets::ReadDocument("config.json")) {}

void Config::Override(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw DataError(fmt::format("{}: the file cannot be read", file.string()));
    document_ = document_.MergedWith(JsonValue::Parse(*text, file.string()));
}

JsonValue Config::At(std::string_view path) const {
    JsonValue value = document_;
    // "promo.server" turns into "promo,server" and so into the keys promo and server, each looked
    // up in the value before it.
    for (const std::string& key : SplitList(ReplaceAll(path, ".", ","))) value = value[key];
    return value;
}

}  // namespace kd
