#pragma once

#include "platform/scene/Component.h"
#include "promo/PromoTypes.h"

namespace kd {

class Image;

/// What the three kinds of slot share: the button on their object, where it leads, and their reports.
class PromoSlot : public Component {
public:
    Screen_Name screenName = Screen_Name::loading;
    /// Where a tap leads while no promo is shown. Without one the slot takes no tap.
    std::string defaultURL;
    /// Shown once a promo is in place.
    Ref<SceneObject> ADObject;
    Ref<Image> maskObject;

    /// Opens a store page or a web address, with a referrer that names this game, the slot's type and the screen.
    virtual void ButtonClickOpenURL(std::string url, const std::string& name);
    void DisableUTMButton();

protected:
    virtual std::string TypeName() const = 0;
    /// Makes a tap open the promo, and counts an impression.
    void Offer(const Variables& promo);
    void OfferDefault() { SetLink(defaultURL, "Default"); }

private:
    void SetLink(const std::string& url, const std::string& name);
    std::string EventName(const std::string& name) const;
};

}  // namespace kd
