/*
 * Compares every set with the current quality, so several sets may match, and passes over empty
 * references in their lists.
 */
#include "presentation/quality/GameplayEnvironmentQuality.h"

namespace kd {

void GameplayEnvironmentQuality::ActivateEnvironment() {
    for (const EnvironmentQuality& set : environmentObjects) {
        if (set.CurrentQuality != gameplayData.qualitySetting.CurrentQuality) continue;
        for (const Ref<SceneObject>& object : set.Objects) {
            if (object) object->SetActive(true);
        }
    }
}

}  // namespace kd
