/*
 * Rotates the promo images of one slot. Enabling the slot and each run-out of its timer pick the
 * next image through the index for its type, and Show then sets picture, timer and link together.
 */
#include "promo/CrossPromitionAD.h"

#include "platform/ui/Image.h"
#include "promo/UTM_Handler.h"

namespace kd {
namespace {

/// A promo that came with no duration would otherwise change, and be counted, in every frame.
constexpr int ShortestShowing = 1;  // seconds

}  // namespace

void CrossPromitionAD::OnEnable() {
    calculatingTime = defaultTime;
    // A full-screen slot goes on where the last one stopped, as its index is static; the other
    // types start over.
    if (!IsFullScreen(type)) Index() = 0;
    if (!image) {
        image = Object().Get<Image>();
        defaultSprite = image->sprite;
    }
    CalculateNextUTM();
}

void CrossPromitionAD::OnLateFrame() {
    // Unscaled time keeps the images turning while the game's time stands still.
    calculatingTime -= Time::UnscaledDelta();
    if (calculatingTime <= 0) CalculateNextUTM();
}

int& CrossPromitionAD::Index() {
    return *std::array{&iconShowingIndex, &smartBannerIndex, &nativeIndex, &interstitialIndex}.at(int(type));
}

void CrossPromitionAD::CalculateNextUTM() {
    if (type == UTM_Type::ICON) {
        CalculattionIcon(Index());
    } else {
        CalculattionsGeneral(Index());
    }
}

void CrossPromitionAD::CalculattionIcon(int& index) {
    if (UTM_Handler::iconList.empty()) return Show(nullptr);
    // Icons are only added here, without repeats, so those downloaded since the last turn join at
    // the end.
    for (const auto& icon : UTM_Handler::iconList) {
        if (icon->ListsScreen(screenName) && std::ranges::count(iconListCustom, icon) == 0)
            iconListCustom.push_back(icon);
    }
    const int count = int(iconListCustom.size());
    if (count == 0) return;
    // With 3 icons and index 2, iconIndex 1 gives icon 0, and the index wraps to 0.
    Show(iconListCustom.at((iconIndex + index) % count).get());
    index = (index + 1) % count;
}

void CrossPromitionAD::CalculattionsGeneral(int& index) {
    Show(NextPromo(UTM_Handler::GetList(type), index, screenName).get());
}

void CrossPromitionAD::Show(const ImageData* promo) {
    calculatingTime = promo ? float(std::max(promo->duration, ShortestShowing)) : defaultTime;
    image->sprite = promo ? promo->sprite : defaultSprite;
    image->SetEnabled(bool(image->sprite));
    if (promo) {
        Offer(*promo);
    } else {
        OfferDefault();
    }
}

}  // namespace kd
