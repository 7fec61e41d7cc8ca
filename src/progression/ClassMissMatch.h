#pragma once

#include "foundation/data/GameEnums.h"
#include "platform/scene/SceneObject.h"

namespace kd {

class Text;

/// The pop-up of the career's two gates: a bike of too low a class, and a cup that is not earned yet.
struct ClassMissMatch {
    Ref<SceneObject> popupMissMatch;
    Ref<Text> descriptionText;
    /// It is the bike's class that stands in the way.
    bool isSelectBike = false;

    void ShowMissMatchPopup(const std::string& requiredClass);
    void ShowSeasonPassPopup(CategoryClass currentClass);
    /// Closes the pop-up. In the menu, the one about the bike leads to the garage.
    void Continue();
};

}  // namespace kd
