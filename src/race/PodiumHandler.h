#pragma once

#include "foundation/Channels.h"
#include "platform/scene/Component.h"

namespace kd {

class BikerVictoryMaterialHandler;

/// One podium model, with its places.
class Podium : public Component {
public:
    /// First place first.
    std::vector<Ref<SceneObject>> bikerPosition;
    int currentBiker = 0;

    /// Puts the figure on the next free place.
    void SetPosition(SceneObject& biker);
};

/// Puts the first finishers on one of the podium models when its object becomes active, and cues the crowd.
class PodiumHandler : public Component {
public:
    /// Carries a BikerVictoryMaterialHandler.
    Template bikerVictory;
    /// Each carries a Podium.
    std::vector<Ref<SceneObject>> podiumModel;
    std::vector<Ref<BikerVictoryMaterialHandler>> bikerVictoryScript;
    int currentPodium = 0;
    OnIntegerChanged& AmbientIntegerChanged = Shared<OnIntegerChanged>();

private:
    void OnStart() override;

    Routine Ceremony();
};

}  // namespace kd
