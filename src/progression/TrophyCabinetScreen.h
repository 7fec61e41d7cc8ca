#pragma once

#include "foundation/UIBase.h"

namespace kd {

/// A slot for each cup's trophies. Its object is active only while the cabinet is open.
class TrophyCabinetScreen : public UIBase {
public:
    struct TrophiesContent {
        Ref<SceneObject> trophy, lockedState;
        Ref<Text> trophiesCount;
    };

    /// From Rookie to World.
    std::vector<TrophiesContent> trophies;

    void HandleGameStateChanged(GameState state) override;
    /// Builds the cups' records that are still empty, from the career's progress.
    void InitializeTrophies();

private:
    void OnEnable() override;
    void InitializeScreenContent();
};

}  // namespace kd
