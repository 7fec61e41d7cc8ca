/*
 * Holds the helpers that the settings pages share: access to the save data, one-of-many toggle
 * rows, mutes and timed notices.
 */
#include "menus/settings/SettingsPage.h"

#include "foundation/data/Data.h"
#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Toggle.h"
#include "presentation/audio/AudioManager.h"

namespace kd {

void SettingsPage::HandleGameStateChanged(GameState gamestate) {
    UIBase::HandleGameStateChanged(gamestate);
    // The base class sees every state change, but the flag and the sound are for this page's own
    // state.
    if (gamestate != PanelUIState) return;
    UIStateIsActive = true;
    PanelOpenSound();
}

GameSaveData& SettingsPage::Saved() {
    return Data::gameSaveData;
}

void SettingsPage::ShowChoice(const ToggleRow& row, int index) {
    // An index outside the row switches every toggle off.
    for (int i = 0; i < int(row.size()); ++i) row[i]->SetOnWithoutNotify(i == index);
}

std::string SettingsPage::ShareText(float share) {
    return fmt::format("{:g} %", share);
}

void SettingsPage::ApplySavedMutes() {
    if (!AudioManager::Instance) return;
    // The save says whether music and sounds are on, so the mute is the opposite.
    AudioManager::Instance->BGM.SetMute(!Saved().music);
    AudioManager::Instance->SFX.SetMute(!Saved().sounds);
}

void SettingsPage::Refuse(Ref<SceneObject> notice, float seconds) {
    notice->SetActive(true);
    tween::Scale(*this, *notice, Vec3(1.1f), 0.75f).SetEase(Ease::OutSine);
    const auto hide = [this, notice] {
        notice->SetActive(false);
        // Brings the size back to 1 after hiding, so the next notice can grow again.
        tween::Scale(*this, *notice, Vec3(1), 0.75f).SetEase(Ease::OutBack);
    };
    Run(MainMenuUIHandler::Delay(hide, seconds));
}

}  // namespace kd
