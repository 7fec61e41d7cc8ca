#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameSaveData.h"
#include "foundation/data/GameplayData.h"

namespace kd {

class Toggle;

/// The choices of one setting, by their index.
using ToggleRow = std::vector<Ref<Toggle>>;

/// What the settings hub and its pages share. They start with the menu scene, shown or not, and so apply the saved
/// settings at every menu start.
class SettingsPage : public UIBase {
public:
    GameplayData& gameplayData = Shared<GameplayData>();

    void HandleGameStateChanged(GameState gamestate) override;

protected:
    static GameSaveData& Saved();
    /// Switches this one on and the rest off, without notifying.
    static void ShowChoice(const ToggleRow& row, int index);
    /// A share in 0..1 as the pages write it, "0.8 %".
    static std::string ShareText(float share);
    static void ApplySavedMutes();

    /// Shows a notice for some seconds.
    void Refuse(Ref<SceneObject> notice, float seconds);
};

}  // namespace kd
