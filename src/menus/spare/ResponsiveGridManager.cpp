/*
 * Multiplies the grid's cell size at the start by the factor set for the screen's shape. The
 * aspect ratio, rounded to tenths, selects one of five known shapes, and a shape not listed leaves
 * the cells as they are.
 */
#include "menus/spare/ResponsiveGridManager.h"

#include "platform/device/Device.h"

namespace kd {

void ResponsiveGridManager::OnStart() {
    const Vec2 screen = Shared<Device>().screenSize;
    aspect = screen.x / screen.y;
    switch (type) {
        case ResponsiveLayoutType::Grid: return ScaleCells(false);
        case ResponsiveLayoutType::DoubleGrid: return ScaleCells(true);
        case ResponsiveLayoutType::Sprite: return Log::Info("Noob World xD");
    }
    Log::Info("Dont Cry.");
}

void ResponsiveGridManager::ScaleCells(bool perAxis) {
    struct Known {
        int tenths;
        std::string_view name;
        float scale;
        Vec2 axisScales;
    };
    // Keys are ten times the ratio, rounded: 16:9 is 1.78 and gives 18, while 37:18 is 2.06 and
    // gives 21, which keeps it apart from 18:9 at 20.
    const std::array<Known, 5> screens{{{18, "16:9", Multiplier16_9, m169},
                                        {20, "18:9", Multiplier18_9, m189},
                                        {13, "4:3", Multiplier4_3, m43},
                                        {17, "5:3", Multiplier5_3, m53},
                                        {21, "37:18", Multiplier37_18, m3718}}};
    const auto screen = std::ranges::find(screens, RoundToInt(aspect * 10), &Known::tenths);
    if (screen == screens.end()) return Log::Info("some New aspect ratio");

    Log::Info("Aspect Ratio is {}", screen->name);
    if (!GridLayout) GridLayout = Object().Get<kd::GridLayout>();
    // Multiplies in place, so a second run would compound: 100 at 1.2 becomes 120, then 144.
    GridLayout->cellSize *= perAxis ? screen->axisScales : Vec2(screen->scale);
}

}  // namespace kd
