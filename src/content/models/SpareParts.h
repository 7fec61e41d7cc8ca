#pragma once

#include "platform/scene/SceneObject.h"

namespace kd {

enum class SparePart { Engine, Gearbox, Tyre, Brake };

/// What an upgrade fits, about two metres across and facing -z. Grades 0, 1 and 2 are ever more special.
Template SparePartModel(SparePart part, int grade);

}  // namespace kd
