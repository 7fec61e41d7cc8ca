/*
 * Points the slot's button at a link and reports impressions and taps. Offer and OfferDefault both
 * go through SetLink, whose tap handler calls ButtonClickOpenURL, where the link is completed,
 * checked and opened.
 */
#include "promo/PromoSlot.h"

#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "promo/UTM_Handler.h"

namespace kd {

void PromoSlot::ButtonClickOpenURL(std::string url, const std::string& name) {
    // A package name such as com.Foo.Bar becomes the store page with ?id=com.foo.bar.
    if (ToLower(url).starts_with("com."))
        url = Shared<Config>().Get<std::string>("promo.storePage") + "?id=" + ToLower(url);
    // A referrer already in the link is cut so that just the new one remains; without one, find
    // gives npos and the whole link stays.
    url = url.substr(0, url.find("&referrer=utm_source"));
    url +=
        fmt::format("&referrer=utm_source%3D{}_{}_{}", UTM_Handler::GetProjectAbbreviation(), TypeName(), screenName);
    url = ReplaceAll(url, " ", "");

    UTM_Handler& handler = *UTM_Handler::Instance();
    if (IsWebAddress(url)) {
        Shared<Device>().OpenUrl(url);
    } else {
        Log::Warning("Refused a promo link that is not a web address");
    }
    handler.ShowDebugLog("Referral : " + url);
    handler.AnalyticsSent(EventName(name), {{"CTR", 1}}, true);
}

void PromoSlot::DisableUTMButton() {
    if (maskObject) maskObject->SetEnabled(false);
    if (ADObject) ADObject->SetActive(false);
    Object().SetActive(false);
}

void PromoSlot::Offer(const Variables& promo) {
    SetLink(promo.link, promo.title);
    UTM_Handler::Instance()->AnalyticsSent(EventName(promo.title), {}, true);
}

void PromoSlot::SetLink(const std::string& url, const std::string& name) {
    Button& button = Object().Get<Button>();
    button.SetEnabled(!url.empty());
    // Without this, a tap would also open the links set earlier.
    button.clicked.Unsubscribe(*this);
    button.clicked.Subscribe(*this, [this, url, name] { ButtonClickOpenURL(url, name); });
}

std::string PromoSlot::EventName(const std::string& name) const {
    return fmt::format("{}_{}_{}", name, screenName, TypeName());
}

}  // namespace kd
