#pragma once

#include "platform/core/Enum.h"
#include "platform/ui/Layout.h"

namespace kd {

KD_ENUM(ResponsiveLayoutType, Grid = 0, DoubleGrid = 1, Sprite = 2);

/// Scales a grid's cells, once, for the shape of the screen.
class ResponsiveGridManager : public Component {
public:
    /// Taken from its own object unless set.
    Ref<kd::GridLayout> GridLayout;
    ResponsiveLayoutType type = ResponsiveLayoutType::Grid;
    /// For Grid.
    float Multiplier16_9 = 1, Multiplier18_9 = 1, Multiplier4_3 = 1, Multiplier5_3 = 1, Multiplier37_18 = 1;
    /// For DoubleGrid.
    Vec2 m169{1}, m189{1}, m43{1}, m53{1}, m3718{1};
    float aspect = 0;

private:
    void OnStart() override;
    void ScaleCells(bool perAxis);
};

}  // namespace kd
