#pragma once

#include "platform/core/Color.h"
#include "platform/ui/RectTransform.h"

namespace kd {

class Brush;

/// Something drawn in its object's rectangle, while it is enabled. Children are drawn over their parent.
class Graphic : public Component {
public:
    Color color = colors::White;
    /// Keeps touches from whatever lies behind it.
    bool blocksTouch = false;

    virtual void Paint(Brush& brush, Vec2 size) const = 0;
};

}  // namespace kd
