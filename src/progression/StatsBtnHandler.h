#pragma once

#include "platform/core/Color.h"
#include "progression/UpgradePanelScreen.h"

namespace kd {

/// One of the upgrade panel's four stat buttons, which turns white and steps forward while it is the chosen one.
class StatsBtnHandler : public Component {
public:
    UpgradePanelBtn BtnName = UpgradePanelBtn::None;
    Ref<Text> _statNumeric, _stattxt;
    Ref<Image> _statLogo, border, _btnColor;
    Ref<RectTransform> buttonRect;
    Vec2 targetPosition{0};
    float tweenDuration = 0.5f;

    void onStatsbtnClick() { UpgradePanelScreen::UpdateUpgradePanelState.Raise(BtnName); }

private:
    static constexpr Color bluecolor = Color::Hex(0x1860b2);

    void OnCreate() override;
    void OnEnable() override { Listen(UpgradePanelScreen::UpdateUpgradePanelState, &StatsBtnHandler::Show); }
    void Show(UpgradePanelBtn chosen);

    Vec2 originalPosition{0};
};

}  // namespace kd
