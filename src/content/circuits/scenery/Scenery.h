#pragma once

#include "content/circuits/Circuit.h"

namespace kd {
class SceneEnvironment;
class SceneObject;
}  // namespace kd

namespace kd::circuits {

/// All that stands still on and around a circuit, under its sky. Nothing is built until a camera first looks at it.
SceneEnvironment& AddScenery(SceneObject& parent, const CircuitPtr& circuit);

}  // namespace kd::circuits
