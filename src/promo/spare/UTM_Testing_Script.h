#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// For a test button that switches a slot on and off.
class UTM_Testing_Script : public Component {
public:
    void InverseGameObect(SceneObject& obj) { obj.SetActive(!obj.IsActiveSelf()); }
};

}  // namespace kd
