/*
 * Applies the single graphics options to the engine and saves them. Each toggle row's handler
 * sends the wanted index through Choose, which puts 0 in place of a refused one, then stores and
 * applies what came back. ApplySavedSettings feeds the save through the same handlers, so a saved
 * value that this device refuses is brought down to 0 as well.
 */
#include "menus/settings/AdvanceSettingsScreen.h"

#include "platform/device/Device.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace kd {

void AdvanceSettingsScreen::OnStart() {
    UIBase::OnStart();
    // Later than the quality preset, which these refine.
    Invoke(&AdvanceSettingsScreen::ApplySavedSettings, 0.5f);
}

void AdvanceSettingsScreen::ApplySavedSettings() {
    const GameSaveData& saved = Saved();
    FpsSelection(saved.fpsSaved);
    AnistropicTextures(saved.anistropicTexturesSaved);
    AntiAlias(saved.antiAliasSaved);
    ShadowsSettings(saved.shadowsSaved);
    TexturesMipMapping(saved.textureResolutionSaved);
    InitializeResolution(saved.screenResolutionSaved);
}

int AdvanceSettingsScreen::Choose(const ToggleRow& row, int index, bool isRefused, Ref<SceneObject> notice) {
    if (isRefused) {
        Refuse(notice, 1.5f);
        // Replaced before it is shown and returned, so the row, the save and the engine agree on
        // 0.
        index = 0;
    }
    ShowChoice(row, index);
    return index;
}

void AdvanceSettingsScreen::FpsSelection(int fpsValue) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    // A low device that asks for 1 is refused, saves 0 and gets 30 frames; elsewhere an index
    // above 0 means 60.
    Saved().fpsSaved = Choose(page.fps, fpsValue, IsLowDevice() && fpsValue > 0, page.highFpsNotSupportive);
    Shared<Device>().targetFrameRate = Saved().fpsSaved == 0 ? 30 : 60;
}

void AdvanceSettingsScreen::AnistropicTextures(int anistropicValue) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    const int index = Choose(page.anistropicTexture, anistropicValue, IsLowDevice(), page.anistropicOnNotSupportive);
    Saved().anistropicTexturesSaved = index;
    Shared<GraphicsQuality>().anisotropicFiltering = index > 0;
}

void AdvanceSettingsScreen::AntiAlias(int antiAlias) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    // A middle device may pick 0 without a notice; anything higher is refused there.
    const bool isRefused = IsLowDevice() || (gameplayData.CurrentDeviceTier == DeviceTier::Mid && antiAlias > 0);
    const int index = Choose(page.antiAliasing, antiAlias, isRefused, page.antiAliasNotSupportive);
    Saved().antiAliasSaved = Shared<GraphicsQuality>().antiAliasing = index;
    gameplayData.qualitySetting.advanceSettings.antiAliasing = Aliasing(index);
}

void AdvanceSettingsScreen::ShadowsSettings(int shadowsSettings) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    const bool isRefused = IsLowDevice() && shadowsSettings > 0;
    const int index = Saved().shadowsSaved =
        Choose(page.shadows, shadowsSettings, isRefused, page.shadowsNotSupportive);

    AdvanceGraphics& settings = gameplayData.qualitySetting.advanceSettings;
    settings.shadows = Shadows(index);
    settings.shadowResolution = ShadowRes(index);
    // The distance follows the overall quality, not the chosen row: with Beautiful it is 40 for
    // every index.
    settings.shadowDistance = GetShadowDistance();

    auto& quality = Shared<GraphicsQuality>();
    quality.shadows = ShadowMode(index);
    quality.shadowResolution = index;
    quality.shadowDistance = float(settings.shadowDistance);
}

int AdvanceSettingsScreen::GetShadowDistance() const {
    switch (gameplayData.qualitySetting.CurrentQuality) {
        case Quality::Low: return 20;
        case Quality::Beautiful: return 40;
        case Quality::Fantastic: return 30;
    }
    // Reached for a quality that has no case above; shadows then get no distance.
    return 0;
}

void AdvanceSettingsScreen::TexturesMipMapping(int textureMips) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    const int index =
        Choose(page.textures, textureMips, IsLowDevice() && textureMips > 0, page.fullTextureNotSupportive);
    // The row and the save count up from the coarsest, so that the default is sharp and a refusal the cheapest;
    // a resolution counts the halvings, as the engine does.
    Saved().textureResolutionSaved = index;
    // Index 0 gives the quarter size, two halvings, and index 2 gives no halving, the full size.
    const auto textures = Textures(int(Textures::QuaterResolution) - index);
    gameplayData.qualitySetting.advanceSettings.textures = textures;
    Shared<GraphicsQuality>().textureMipLimit = int(textures);
}

void AdvanceSettingsScreen::SetResolution() {
    // The slider is the source here, so code that sets a resolution has to move the slider first.
    const float factor = advanceGraphicsContent.resolutionSlider->Value();
    Shared<GraphicsQuality>().resolutionFactor = Saved().screenResolutionSaved = factor;
    advanceGraphicsContent.resolutionValueText->text = ShareText(factor);
}

void AdvanceSettingsScreen::InitializeResolution(float factor) {
    Log::Info("Resolution Value {}", factor);
    // Set without a notification, so SetResolution runs once, from the call below.
    advanceGraphicsContent.resolutionSlider->SetValueWithoutNotify(factor);
    SetResolution();
}

}  // namespace kd
