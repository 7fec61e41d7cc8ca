#pragma once

#include "foundation/Channels.h"
#include "foundation/Ui_Panel.h"
#include "foundation/data/GameData.h"
#include "platform/scene/Tween.h"

namespace kd {

class RectTransform;
class Text;
struct SceneLoad;

/// Base of every menu screen and race panel: opens when its state is broadcast and closes on any other.
/// An override of OnEnable or OnStart calls this class's first.
class UIBase : public UIOrvel::Ui_Panel {
public:
    GameState PanelUIState = GameState::LOADING;
    Ref<SceneObject> TitleObject;
    Ref<Text> CoinsAmountText;
    GameData& gameData = Shared<GameData>();
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();
    OnCoinsUpdated& OnCoinsUpdatedEvent = Shared<OnCoinsUpdated>();
    /// For a derived screen to mark that its state is showing.
    bool UIStateIsActive = false;

    virtual void HandleOnCoinsUpdatedEvent();
    /// Opens or closes the panel base directly, past any override of Enable and Disable.
    virtual void HandleGameStateChanged(GameState gamestate);
    virtual void AnimateTitleObject();

    // Silent where there is no menu sound service.
    virtual void PanelOpenSound();
    virtual void PlayButtonClickForward();
    virtual void PlayButtonClickBack();
    virtual void PlayErrorSound();

    /// Loads the scene by name after `loadingDelay` seconds of real time.
    virtual void LoadScene(Scene_Type sceneName, float loadingDelay);

    void UpdateCoinAmount();
    /// Drops the panel in from above the screen.
    void AnimatePanelTransform();

    // For a panel whose state is ANIMATION_LOOP.
    void StopAnimationNow();
    void PlayAnimationNow();

protected:
    void OnStart() override;
    void OnEnable() override;

    /// Runs `setUp` without the clicks of the choices that it makes: a screen that shows what was saved has not
    /// been tapped.
    template <class SetUp>
    void Quietly(SetUp setUp) {
        isQuiet_ = true;
        try {
            setUp();
        } catch (...) {
            isQuiet_ = false;
            throw;
        }
        isQuiet_ = false;
    }

    Ref<RectTransform> rectTransform;
    std::shared_ptr<SceneLoad> async;

private:
    bool IsLoop() const { return PanelUIState == GameState::ANIMATION_LOOP; }
    Routine LoadAfter(Scene_Type scene, float delay);

    Tween titlePulse_;
    bool isQuiet_ = false;
};

}  // namespace kd
