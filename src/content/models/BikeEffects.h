#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

/// What a bike throws off. Each emits along its object's forward axis and waits to be played.
namespace kd::effects {

/// Tyre smoke or dust, by the colour that it is given.
ParticleSystem& AddDust(SceneObject& object);
ParticleSystem& AddIdleSmoke(SceneObject& object);
ParticleSystem& AddBoostFlame(SceneObject& object);
ParticleSystem& AddKneeSparks(SceneObject& object);

/// A soft dark patch on the ground, as wide and as long as its object's scale.
MeshRenderer& AddBlobShadow(SceneObject& object);

}  // namespace kd::effects
