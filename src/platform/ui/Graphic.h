#pragma once

#include "platform/core/Color.h"
#include "platform/ui/RectTransform.h"

namespace kd {

class Brush;

/// Something drawn in its object's rectangle, while it is enabled. Children are drawn over their parent.
class Graphic : public Component {
public:
    Color color = colors::White;

    /// Whether it keeps touches from whatever lies behind it.
    bool BlocksTouch() const { return blocksTouch_; }
    void SetBlocksTouch(bool blocks) {
        if (std::exchange(blocksTouch_, blocks) != blocks) Object().RenewTreeStamp();
    }

    virtual void Paint(Brush& brush, Vec2 size) const = 0;

private:
    bool blocksTouch_ = false;
};

}  // namespace kd
