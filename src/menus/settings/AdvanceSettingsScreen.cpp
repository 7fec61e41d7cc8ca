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
        index = 0;
    }
    ShowChoice(row, index);
    return index;
}

void AdvanceSettingsScreen::FpsSelection(int fpsValue) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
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
    return 0;
}

void AdvanceSettingsScreen::TexturesMipMapping(int textureMips) {
    const AdvanceGraphicsSettings& page = advanceGraphicsContent;
    const int index =
        Choose(page.textures, textureMips, IsLowDevice() && textureMips > 0, page.fullTextureNotSupportive);
    Saved().textureResolutionSaved = index;
    gameplayData.qualitySetting.advanceSettings.textures = Textures(index);
    // Counted from the top, so that the default is sharp and a Low device gets the cheapest.
    Shared<GraphicsQuality>().textureMipLimit = int(page.textures.size()) - 1 - index;
}

void AdvanceSettingsScreen::SetResolution() {
    const float factor = advanceGraphicsContent.resolutionSlider->Value();
    Shared<GraphicsQuality>().resolutionFactor = Saved().screenResolutionSaved = factor;
    advanceGraphicsContent.resolutionValueText->text = ShareText(factor);
}

void AdvanceSettingsScreen::InitializeResolution(float factor) {
    Log::Info("Resolution Value {}", factor);
    advanceGraphicsContent.resolutionSlider->SetValueWithoutNotify(factor);
    SetResolution();
}

}  // namespace kd
