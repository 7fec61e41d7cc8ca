#pragma once

#include "platform/scene/Component.h"

namespace kd {

/// The first candidate becomes the instance and survives scene loads; a later one loses its whole object.
/// Returns whether this one was kept.
template <class T>
bool KeepFirst(Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.Object().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Object().SurviveSceneLoads();
    return true;
}

/// Base of a component of which one copy is in use. Only a root object survives scene loads, so a T under a parent
/// ends with its scene.
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> Instance;

protected:
    void OnCreate() override { KeepFirst(Instance, static_cast<T&>(*this)); }
};

}  // namespace kd
