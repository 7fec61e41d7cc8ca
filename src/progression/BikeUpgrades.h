#pragma once

#include "foundation/data/BikePersistentData.h"
#include "foundation/data/GarageSaves.h"

namespace kd {

enum class BikePart { None, brake, handling, speed, rpm };

/// Where the catalogue and the save keep all that belongs to one of a bike's four stats.
struct BikeUpgrade {
    BikePart part;
    float Bikes::*stat;
    float Bikes::MaximumStats::*maximum;
    int Bikes::StatsPrices::*price;
    int BikeSaveData::SaveData::*steps;
    bool (Bikes::*isAtMaximum)() const;
    void (Bikes::*takeStep)(int);
    const char* maximumText;

    /// Not for None.
    static const BikeUpgrade& Of(BikePart part);
    /// Step n covers n thirds of what is left, so the third ends on the maximum.
    static float AfterStep(float value, float limit, int step);
    /// The steps that the current bike has taken.
    int& StepsTaken() const;
    /// Whether the current bike can go no further.
    bool IsFull() const;
};

/// Whether the garage has an upgrade step to sell for the current bike, in any of its stats. The first bike of the
/// catalogue has none.
bool CurrentBikeCanBeUpgraded();

/// A stat as a label shows it: to a tenth, which is left off when it is 0.
std::string StatFigure(float value);

}  // namespace kd
