#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class Image;

/// Leaves the services' scene once the plug-ins are up; at low quality it does not wait for them.
class LoadScene : public Component {
public:
    /// Empty to stay.
    std::string sceneName;
    float loadTime = 1;
    /// Optional.
    Ref<Image> loadingFiller;
    GameData& gameData = Shared<GameData>();
    GameplayData& gameplayData = Shared<GameplayData>();
    OnPluginsLoaded& OnPluginsLoadedEvent = Shared<OnPluginsLoaded>();

    static void Pause(float value) { Time::SetScale(value); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void HandleOnPluginsLoadedEvent();
    void MoveOn();
    Routine Load();
};

}  // namespace kd
