/*
 * Creates the objects behind the online services on the splash scene: ads, consent, analytics,
 * leaderboards, location and promotions. Their settings come from the shared configuration, which
 * CheckServiceSettings can read through beforehand without creating a service. AddOnlineServices
 * then makes the objects, and marks those that have to outlive the splash scene. Where consent is
 * required, the ads object is switched off and given to the consent gate.
 */
#include "content/screens/services/Services.h"

#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSdkManager.h"
#include "services/ConsentGate.h"
#include "services/CountryLocating.h"
#include "services/GameplayServiceManager.h"
#include "services/MediationAdController.h"

namespace kd {
namespace {

// A notice lies in front of the service dialogs at 80 and behind the promotions, which start at
// 94.
constexpr int NoticeOrder = 90;

// Each setting is paired with the field it fills. AddAds and CheckServiceSettings both walk this
// table, so a unit added here is both loaded and checked.
const std::pair<const char*, std::string AdManager::*> AdUnits[] = {
    {"ads.units.appOpen", &AdManager::AppOpenAdUnit},
    {"ads.units.banner", &AdManager::BannerAdUnitId},
    {"ads.units.mrec", &AdManager::MRecAdUnitId},
    {"ads.units.interstitial", &AdManager::InterstitialAdUnitId},
    {"ads.units.rewarded", &AdManager::RewardedAdUnitId},
    {"ads.units.rewardedInterstitial", &AdManager::RewardedInterstitialAdUnitId},
};

std::string Setting(std::string_view path) {
    return Shared<Config>().Get<std::string>(path);
}

SceneObject& NoVideoDialog(AdManager& ads) {
    const auto dialog = kit::Dialog(kit::Canvas(ads.Object(), "noads", NoticeOrder), "noads", "NO VIDEO", 560);
    kit::Paragraph(dialog.body, "There is no video to show right now. Please try again in a little while.");
    // The dialog's parts are local to this function, so the handler keeps a reference to the root
    // object alone.
    const auto hide = [root = Ref(dialog.root.Object())] { root->SetActive(false); };
    dialog.close.OnTap(ads, hide)->keys = {Key::Escape};
    kit::Button(dialog.buttons, "noads.ok", "OK").OnTap(ads, hide);
    return dialog.root.Hidden().Object();
}

void AddAds(SceneObject& root) {
    auto& ads = root.Add<AdManager>();
    ads.mediationAdController = root.Add<MediationAdController>();
    for (const auto& [path, unit] : AdUnits) ads.*unit = Setting(path);
    ads.adTestMode = Shared<Config>().Get<bool>("ads.testMode");
    ads.bannerPosVer = ads.mrecBanerPosVer = BannerPosition::Bottom;
    ads.bannerPosHor = BannerPosition::Center;
    ads.mrecBanerPosHor = BannerPosition::Left;
    ads.noadspanel = NoVideoDialog(ads);
}

SceneObject& LastingObject(Scene& scene, std::string name) {
    SceneObject& object = scene.AddObject(std::move(name));
    object.SurviveSceneLoads();
    return object;
}

}  // namespace

// The values are read and dropped. The reads themselves are the check, so a new setting has to be
// added here as well as where it is used.
void CheckServiceSettings() {
    const Config& config = Shared<Config>();
    // This reads the paths alone, since there is no ad manager yet whose fields could be filled.
    for (const auto& unit : AdUnits) Setting(unit.first);
    for (const char* path :
         {"ads.platform", "promo.server", "promo.storePage", "geo.echoUrl", "geo.lookupUrl", "net.caFile",
          "net.checkUrl", "consent.testDevice", "leaderboards.xp", "leaderboards.distance"}) {
        Setting(path);
    }
    for (const char* path : {"ads.available", "ads.testMode", "consent.required", "promo.debugLog"})
        config.Get<bool>(path);
    config.Get<int>("promo.account");
    config.Get<std::vector<std::string>>("promo.tokens");
    for (const JsonValue& entry : config.At("promo.abbreviations").Items()) {
        entry["app"].AsString();
        entry["code"].AsString();
    }
    const JsonValue remote = config.At("remoteConfig");
    for (const std::string& key : remote.Keys()) {
        // A remote value may be a number or a string, and whatever is not a number is read as a
        // string.
        if (!remote[key].IsNumber()) remote[key].AsString();
    }
    Shared<PreDefineData>();
}

void AddOnlineServices(Scene& splash) {
    AddLocalServiceScreens(LastingObject(splash, "LocalServiceScreens"));

    SceneObject& ads = LastingObject(splash, "AdManager");
    AddAds(ads);
    // The ads object is complete by now but is switched off within the same call, and the gate
    // holds the reference needed to switch it on. Without the requirement there is no gate, and
    // the object stays active.
    if (Shared<Config>().Get<bool>("consent.required")) {
        ads.SetActive(false);
        LastingObject(splash, "ConsentGate").Add<ConsentGate>().adServices = ads;
    }

    SceneObject& analytics = splash.AddObject("AnalyticsManager");
    auto& sdk = analytics.Add<AnalyticsSdkManager>();
    // The SDK's component is added first, because the manager is given a reference to it.
    analytics.Add<AnalyticsManager>().analyticsSdkManager = sdk;

    SceneObject& gameServices = LastingObject(splash, "GameServices");
    gameServices.Add<GameplayServiceManager>();
    auto& locating = gameServices.Add<CountryLocating>();
    locating.echoUrl = Setting("geo.echoUrl");
    locating.lookupUrl = Setting("geo.lookupUrl");

    AddPromoClient(splash.AddObject("PromoClient"));
}

}  // namespace kd
