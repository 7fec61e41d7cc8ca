#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class BikeTargetHandler;

/// Places a track's start and finish banners on its target points.
class GameStartEndPosUpdater : public Component {
public:
    /// Moves the finish banner into place.
    static inline Event<> SetFinishPointLocation;

    /// On the object of the WaypointsSystem.
    Ref<BikeTargetHandler> bikeTargetHandler;
    Ref<SceneObject> startPointBanner;
    Ref<SceneObject> endPointBanner;
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    GameplayData& gameplayData = Shared<GameplayData>();

private:
    void OnCreate() override;
    void OnEnable() override;

    bool HasFinishBanner() const;
    void MoveFinishBanner();
};

}  // namespace kd
