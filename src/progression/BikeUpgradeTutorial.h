#pragma once

#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class Canvas;
class Image;
class ManagerPanel;
class RectTransform;

/// Points out the upgrade panel's buttons, one for each tap on the race manager's box.
class BikeUpgradeTutorial : public Component {
public:
    static inline Event<> OnBikeUpdgradeTutorialShow;
    /// Raised with the steps 1 to 4.
    static inline Event<int> OnBikeUpdgradeTutorialStepUpdate;
    static inline Event<> OnBikeUpdgradeTutorialComplete;

    GameplayData& gameplayData = Shared<GameplayData>();
    Ref<ManagerPanel> managerPanel;
    Ref<Canvas> managerPanelCanvas;
    /// Keeps touches from the panel.
    Ref<Image> bgImage;
    Ref<SceneObject> tutorialPointerContainer;
    /// The pointer and its places have one parent and one anchor.
    Ref<RectTransform> tutorialPointer;
    std::vector<Ref<RectTransform>> tutorialArrowPositions;

private:
    void OnCreate() override;
    void Show();
    void Step(int step);
    void Complete();

    int restingOrder_ = 0;
};

}  // namespace kd
