/*
 * Recolours and moves a stat button whenever the panel announces the chosen stat.
 */
#include "progression/StatsBtnHandler.h"

#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

namespace kd {

void StatsBtnHandler::OnCreate() {
    // Show returns the button here, so it is noted before any move.
    originalPosition = buttonRect->anchoredPosition;
}

void StatsBtnHandler::Show(UpgradePanelBtn chosen) {
    const bool isChosen = chosen == BtnName;
    const Color myColor = isChosen ? bluecolor : colors::White;
    _statNumeric->color = _stattxt->color = _statLogo->color = border->color = myColor;
    _btnColor->color = isChosen ? colors::White : bluecolor;
    // An unfinished move would pull against the new one.
    tween::KillAll(*this);
    tween::AnchoredMove(*this, *buttonRect, isChosen ? targetPosition : originalPosition, tweenDuration);
}

}  // namespace kd
