/*
 * Ties a panel to the game's state. While enabled it hears each broadcast state, opens on its own,
 * closes on any other and refreshes the coin label either way. A loop panel skips the states and
 * plays as soon as it is enabled. Sounds go to the AudioManager if there is one, and scene loads
 * run in a delayed routine.
 */
#include "foundation/UIBase.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "presentation/audio/AudioManager.h"

namespace kd {

void UIBase::OnStart() {
    rectTransform = Object().Find<RectTransform>();
}

void UIBase::OnEnable() {
    // A loop panel must not listen: its own state is never broadcast, so every broadcast would
    // close it.
    if (IsLoop()) {
        Ui_Panel::Enable(true);
    } else {
        Listen(OnGameStateChangedEvent.GameEvent, &UIBase::HandleGameStateChanged);
    }
    if (CoinsAmountText) Listen(OnCoinsUpdatedEvent.GameEvent, &UIBase::HandleOnCoinsUpdatedEvent);
}

void UIBase::HandleGameStateChanged(GameState gamestate) {
    if (gamestate == PanelUIState) {
        Ui_Panel::Enable(false);
    } else {
        Ui_Panel::Disable(false);
    }
    UpdateCoinAmount();
}

void UIBase::HandleOnCoinsUpdatedEvent() {
    UpdateCoinAmount();
}

void UIBase::UpdateCoinAmount() {
    if (!CoinsAmountText) return;
    CoinsAmountText->text = FormatGrouped(gameData.TotalCoins);
    tween::Scale(*this, CoinsAmountText->Object(), Vec3(1), 0.15f).SetEase(Ease::InOutBounce);
}

void UIBase::AnimateTitleObject() {
    if (!TitleObject) return;
    // A pulse still running would fight the new one over the scale, and killing it midway can
    // leave the title at, say, 0.95, hence the reset to 1.
    titlePulse_.Kill();
    TitleObject->SetLocalScale(Vec3(1));
    titlePulse_ = tween::Sequence(*this).SetEase(Ease::OutExpo).Unscaled();
    // Three steps of 0.2 s, which end at full size after 0.6 s.
    for (const float scale : {0.9f, 1.1f, 1.0f}) {
        titlePulse_.Append(tween::Scale(*this, *TitleObject, Vec3(scale), 0.2f));
    }
}

void UIBase::AnimatePanelTransform() {
    // The panel may be animated before OnStart has filled this in.
    if (!rectTransform) rectTransform = Object().Get<RectTransform>();
    rectTransform->anchoredPosition = {0, 1000};
    tween::AnchoredMove(*this, *rectTransform, Vec2(0), 0.35f).SetEase(Ease::InCirc).Unscaled();
}

void UIBase::StopAnimationNow() {
    if (!IsLoop()) return;
    // Set first, so that an open panel returns early from Enable and does not restart its clip. A
    // closed one does start it, which switches the controller on, so the controller is switched
    // off last.
    restricted = true;
    Ui_Panel::Enable(false);
    if (controller) controller->SetEnabled(false);
}

void UIBase::PlayAnimationNow() {
    if (!IsLoop()) return;
    restricted = false;
    Ui_Panel::Enable(true);
}

void UIBase::PanelOpenSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayPanelOpenSound();
}

void UIBase::PlayButtonClickForward() {
    // Quietly mutes the two click sounds only; the panel and error sounds still play.
    if (!isQuiet_ && AudioManager::Instance) AudioManager::Instance->PlayButtonClickForward();
}

void UIBase::PlayButtonClickBack() {
    if (!isQuiet_ && AudioManager::Instance) AudioManager::Instance->PlayButtonClickBack();
}

void UIBase::PlayErrorSound() {
    if (AudioManager::Instance) AudioManager::Instance->PlayErrorSound();
}

void UIBase::LoadScene(Scene_Type sceneName, float loadingDelay) {
    // Recorded before the delay, so it already names the next scene while the old one is showing.
    gameData.Current_SceneType = sceneName;
    Run(LoadAfter(sceneName, loadingDelay));
}

Routine UIBase::LoadAfter(Scene_Type scene, float delay) {
    co_await RealSeconds(delay);
    async = Scenes::Load(NameOf(scene));
}

}  // namespace kd
