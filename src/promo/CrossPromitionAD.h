#pragma once

#include "promo/PromoSlot.h"

namespace kd {

/// A slot that shows the images of its type and screen in turn.
class CrossPromitionAD : public PromoSlot {
public:
    static inline int smartBannerIndex = 0, nativeIndex = 0, interstitialIndex = 0;

    UTM_Type type = UTM_Type::ICON;
    /// Lets several icon slots on one screen show different icons.
    int iconIndex = 0;
    float defaultTime = 3;  // seconds

    void CalculateNextUTM();

private:
    void OnEnable() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return NameOf(type); }

    int& Index();
    void CalculattionIcon(int& index);
    void CalculattionsGeneral(int& index);
    /// Null falls back on the default link.
    void Show(const ImageData* promo);

    Ref<Image> image;
    Sprite defaultSprite;
    int iconShowingIndex = 0;
    ImageList iconListCustom;
    float calculatingTime = 3;
};

}  // namespace kd
