#pragma once

#include "foundation/UIBase.h"
#include "race_ui/LoadingScreenContent.h"

namespace kd {

/// Fills a bar and runs through the tips while the track loads, then starts the intro.
class PreparingAssets_Loading : public UIBase {
public:
    LoadingScreenContent& allTracksDescriptions = Shared<LoadingScreenContent>();
    LoadingContent loadingUIContent;
    Ref<Text> LoadingTextComponent;
    Ref<Image> LoadingSlider;
    /// The tips. Each takes half a second.
    std::vector<std::string> loadingText;
    bool LevelIsLoading = false;
    float MaxLoadingTime = 2;

    void HandleGameStateChanged(GameState state) override;
    Routine LoadingScene();
};

/// The card that is shown while a scene is left.
class LoadingPanel : public UIBase {
public:
    LoadingScreenContent& allTracksDescriptions = Shared<LoadingScreenContent>();
    LoadingContent loadingUIContent;
    float MaxLoadingTime = 2;

    void HandleGameStateChanged(GameState state) override;
    /// Takes as long as a load is expected to.
    Routine LoadingScene();
};

}  // namespace kd
