/*
 * Stores the stats it is given and draws a random torque level for computer riders by class.
 */
#include "bike/BikeInputVariables.h"

#include "foundation/data/Data.h"

namespace kd {

// Top speed comes before stiffness, and all four are floats, so swapped arguments would still
// compile.
void BikeInputVariables::SetInputVariables(float rpm, float steer, float top_Speed, float stiff) {
    BaseMotorRPMAdjustor = rpm;
    steerHandling = steer;
    stiffness = stiff;
    topSpeed = top_Speed;
}

void BikeInputVariables::SetAICurve(CategoryClass category) {
    struct TorqueLevel {
        CategoryClass category;
        float low, high;
    };
    static constexpr TorqueLevel Levels[] = {{CategoryClass::Rookie, 0.4f, 0.5f},
                                             {CategoryClass::Amateur, 0.15f, 0.2f},
                                             {CategoryClass::State, 0.2f, 0.35f},
                                             {CategoryClass::National, 0.35f, 0.45f},
                                             {CategoryClass::World, 0.45f, 0.5f}};
    if (const CategoryClass own = Data::GetCurrentBikeClass(); own != CategoryClass::None) category = own;
    for (const TorqueLevel& level : Levels) {
        // State, for example, draws between 0.2 and 0.35; a category outside the table leaves
        // aIRpm as it was.
        if (level.category == category) aIRpm = Chance().Range(level.low, level.high);
    }
}

}  // namespace kd
