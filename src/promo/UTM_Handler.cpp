/*
 * Holds the promo lists shared by the slots, gives access to the one handler that survives scene
 * loads, sends promo events and log lines, and judges whether the device has the connection,
 * memory and storage it needs. The lists are static, so slots reach them without the object, and
 * the handler named by `instance` clears them when it is destroyed.
 */
#include "promo/UTM_Handler.h"

#include <charconv>
#include <fstream>

#include "platform/device/Device.h"
#include "platform/device/Preferences.h"
#include "platform/online/OnlineServices.h"
#include "platform/scene/Scene.h"
#include "promo/UTM_Class.h"

namespace kd {
namespace {

constexpr const char* AbbreviationKey = "Abbrivation";
constexpr const char* ProductName = "Kneedown";
constexpr std::int64_t BytesPerMb = 1 << 20;

}  // namespace

// A caller that comes before OnCreate gets the handler found in the scene instead of an empty
// reference.
Ref<UTM_Handler> UTM_Handler::Instance() {
    if (!instance) {
        instance = Scenes::FindFirst<UTM_Handler>();
        if (instance) instance->Object().SurviveSceneLoads();
    }
    return instance;
}

void UTM_Handler::OnCreate() {
    if (instance) return;
    instance = this;
    Object().SurviveSceneLoads();
}

void UTM_Handler::OnDisable() {
    temp_GetTexture.Stop();
    temp_GetVideo.Stop();
}

void UTM_Handler::OnDestroy() {
    // A further handler did not take the first one's place, so its end must leave the lists alone.
    if (instance != this) return;
    for (const UTM_Type type : ValuesOf<UTM_Type>()) GetList(type).clear();
    for (const UTM_Video_Type type : ValuesOf<UTM_Video_Type>()) GetList(type).clear();
    interstitialVideoListForDeletion = rewardedVideoListForDeletion = {};
    interstitialVideoListForOnDemandDownload = rewardedVideoListForOnDemandDownload = {};
    isUTMShowingFullScreenAd = false;
}

ImageList& UTM_Handler::GetList(UTM_Type type) {
    // The order follows the enum's values; a new value needs its list here, or at() throws.
    return *std::array{&iconList, &smartBannerList, &nativeList, &interstitialList}.at(int(type));
}

VideoList& UTM_Handler::GetList(UTM_Video_Type type) {
    return *std::array{&iconVideoList, &bannerVideoList, &nativeVideoList, &interstitialVideoList, &rewardedVideoList}
                .at(int(type));
}

const UTM_Class& UTM_Handler::Client() {
    if (!utmClassObj) utmClassObj = Object().Get<UTM_Class>();
    return *utmClassObj;
}

void UTM_Handler::AnalyticsSent(const std::string& name, const EventParameters& parameters, bool analyticsSdkOnly) {
    if (!Client().sendAnalytics) return;
    std::string line = "Analytics:" + name;
    for (const EventParameter& parameter : parameters) line += "_parameter_" + parameter.name + ":" + parameter.Text();
    ShowDebugLog(line);

    const OnlineServices& services = Shared<OnlineServices>();
    if (!analyticsSdkOnly) services.builtInAnalytics->LogEvent(name, parameters);
    services.analytics->LogEvent(name, AsText(parameters));
}

void UTM_Handler::ShowDebugLog(const std::string& msg, DebugType type) {
    // Indexed by DebugType, whose order puts error before warning.
    constexpr std::array Levels{Log::Level::Info, Log::Level::Error, Log::Level::Warning};
    if (Client().debugLog) Log::Write(Levels.at(int(type)), "<color=blue> UTM Log :</color> " + msg);
}

std::string UTM_Handler::GetProjectAbbreviation() {
    Preferences& preferences = Shared<Preferences>();
    // The code is worked out once and stored; later calls return the stored one even if the
    // configuration changes. Without an entry for this app it is the product name.
    if (!preferences.Has(AbbreviationKey)) {
        std::string code = ProductName;
        for (const JsonValue& entry : Shared<Config>().At("promo.abbreviations").Items()) {
            if (entry["app"].AsString() == Shared<Device>().appId) code = entry["code"].AsString();
        }
        preferences.SetString(AbbreviationKey, code);
    }
    return preferences.GetString(AbbreviationKey);
}

bool UTM_Handler::IsNoInternet() {
    return !Shared<Device>().networkReachable;
}

bool UTM_Handler::IsLowMemory() const {
    // Whole division turns kB into MB: with a threshold of 400, 410623 kB counts as 400 and is
    // low, 410624 kB is not. A figure that can't be read counts as enough memory.
    return LoadMemoryInfo() && memoryAvailable / 1024 <= memoryThreshold;
}

bool UTM_Handler::LoadMemoryInfo() const {
    std::ifstream file(memoryInfoFile);
    for (std::string line; std::getline(file, line);) {
        if (ToLower(ReplaceAll(line, " ", "")).find("memavailable") == line.npos) continue;
        // With no digits the start is the line's end, so from_chars sees an empty range and fails.
        const std::size_t digits = std::min(line.find_first_of("0123456789"), line.size());
        return std::from_chars(line.data() + digits, line.data() + line.size(), memoryAvailable).ec == std::errc();
    }
    return false;
}

bool UTM_Handler::IsLowROM() const {
    return GetAvailableInternalStorageSpace() / BytesPerMb <= ROMThreshold;
}

std::int64_t UTM_Handler::GetAvailableInternalStorageSpace() {
    // Without a data folder the space is 0, which IsLowROM takes as low at its default threshold.
    return GetInternalStoragePath().empty() ? 0 : Shared<Device>().freeStorageMb() * BytesPerMb;
}

std::filesystem::path UTM_Handler::GetInternalStoragePath() {
    return Shared<Device>().dataFolder;
}

}  // namespace kd
