#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

struct EnvironmentQuality {
    Quality CurrentQuality = Quality::Fantastic;
    std::vector<Ref<SceneObject>> Objects;
};

/// Switches on the scenery that belongs to the current quality. It hides nothing: the scene does that.
class GameplayEnvironmentQuality : public Component {
public:
    GameplayData& gameplayData = Shared<GameplayData>();
    std::vector<EnvironmentQuality> environmentObjects;

    void ActivateEnvironment();

private:
    void OnStart() override { ActivateEnvironment(); }
};

}  // namespace kd
