#pragma once

#include "content/circuits/CircuitPlan.h"
#include "foundation/data/GameEnums.h"

namespace kd::circuits {

/// -1 for the left of the road and 1 for its right.
inline constexpr std::array<float, 2> BothSides{-1, 1};

/// A stretch of the lap, in metres from the start line.
struct Stretch {
    float from = 0;
    float to = 0;

    float Middle() const { return (from + to) / 2; }
    float Length() const { return to - from; }

    /// Equal pieces, as near to `length` as will fit.
    std::vector<Stretch> Split(float length) const;
};

/// A plan and what follows from it. What is ridden on and what is drawn both take their shape from here.
class Circuit {
public:
    /// Beside the road: a kerb in the bends, paint along the straights.
    static constexpr float ShoulderWidth = 1.4f;

    explicit Circuit(CircuitPlan checkedPlan) : plan(std::move(checkedPlan)), line(plan.corners) {}

    const CircuitPlan plan;
    const CentreLine line;

    // Offsets from the middle of the road.
    float RoadEdge() const { return plan.width / 2; }
    float ShoulderEdge() const { return RoadEdge() + ShoulderWidth; }
    float FenceOffset() const { return RoadEdge() + plan.runOff; }

    /// The lap in the pieces from which its surfaces are made.
    std::vector<Stretch> Slices() const;
    bool HasKerb(float distance) const;
    bool HasGravel(float distance, float side) const;
    /// The side of the start straight that is inside the lap.
    float PitSide() const;
};

using CircuitPtr = std::shared_ptr<const Circuit>;

/// The game's circuits. Reached as Shared<CircuitCatalogue>(), which throws a DataError for a bad file.
class CircuitCatalogue {
public:
    CircuitCatalogue();

    const CircuitPtr& operator[](TrackNames track) const { return circuits_.at(std::size_t(track)); }

private:
    std::vector<CircuitPtr> circuits_;
};

}  // namespace kd::circuits
