#pragma once

#include "menus/settings/SettingsPage.h"

namespace kd {

class Slider;

/// The page of the single graphics options. One that the device cannot run is refused, and the lowest is taken.
class AdvanceSettingsScreen : public SettingsPage {
public:
    struct AdvanceGraphicsSettings {
        ToggleRow fps, anistropicTexture, antiAliasing, textures, shadows;
        Ref<Slider> resolutionSlider;
        Ref<Text> resolutionValueText;
        Ref<SceneObject> highFpsNotSupportive, anistropicOnNotSupportive, antiAliasNotSupportive,
            fullTextureNotSupportive, shadowsNotSupportive;
    };

    AdvanceGraphicsSettings advanceGraphicsContent;

    void FpsSelection(int fpsValue);
    void AnistropicTextures(int anistropicValue);
    void AntiAlias(int antiAlias);
    void ShadowsSettings(int shadowsSettings);
    /// From 0, the coarsest, to 2, the sharpest; kept as the Textures of that resolution.
    void TexturesMipMapping(int textureMips);
    void SetResolution();
    void InitializeResolution(float factor);

    /// In metres.
    int GetShadowDistance() const;

private:
    void OnStart() override;

    void ApplySavedSettings();
    /// Shows the choice, or the notice and choice 0, and returns the one shown.
    int Choose(const ToggleRow& row, int index, bool isRefused, Ref<SceneObject> notice);
    bool IsLowDevice() const { return gameplayData.CurrentDeviceTier == DeviceTier::Low; }
};

}  // namespace kd
