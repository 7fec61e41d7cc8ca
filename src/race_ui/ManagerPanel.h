#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace kd {

class Button;
class Image;
class Text;

struct Message {
    /// Seconds for each typed character; 0 or less shows the text at once.
    float Timer = 0;
    std::string message;
};

/// The race manager's word to the player, on the canvas of its object: a message box for briefings and for the
/// upgrade tutorial, and a pop-up for rewards.
class ManagerPanel : public Component {
public:
    Ref<SceneObject> messageBox;
    Ref<Text> welcomeText, messageText;
    /// The briefings of a knockout and of a duel.
    std::string knockoutText, quickoutText;
    Ref<Button> tapToContinue;

    Ref<SceneObject> popupPanel;
    Ref<Text> rewardClassTxt, headerText, ManagerInstructions;
    Ref<Image> rewardImage;

    /// What is being typed.
    std::string messageString;
    /// Steps of the upgrade tutorial.
    int counter = 0;

    GameplayData& gameplayData = Shared<GameplayData>();
    OnCutSceneStarted& OnCutSceneStartedEvent = Shared<OnCutSceneStarted>();
    OnCutSceneEnded& OnCutSceneEndedEvent = Shared<OnCutSceneEnded>();

    /// A typed message closes the panel when it is done.
    void ShowMessageBox(const Message& message);
    void ShowPopupPanel(const Message& message);
    static void ShowText(Text& label, std::string text);
    Routine WriteText(float secondsPerCharacter, Ref<Text> label);

    void ShowBikeUpgradeMessageBox(const Message& message, const std::string& description, bool boxState);
    void OnTapToContinue();

    /// `rewardClass` and `picture` may be empty.
    void ShowRewardPopupPanel(const Message& message, const std::string& header, const std::string& rewardClass,
                              const Sprite& picture);
    void ShowGoToMainMenuPopupPanel(const Message& message, const std::string& header);
    void ClosePopupPanel();

    void HandleCutSceneStartedEvent(Ref<SceneObject> focus);
    void HandleCutSceneEndedEvent();

private:
    void OnStart() override;
    void Write(const Message& message);
    void HideBoxes();

    Task typing_;
};

}  // namespace kd
