#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/Math.h"

namespace kd {

/// A seeded random source that gives the same sequence on every machine.
/// The game's rules draw from Chance(); art and effects keep sources of their own, so they never change a race.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// 0..1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` excluded; `low` when the range is empty.
    int Range(int low, int high);
    Vec3 InsideUnitSphere();

    template <class List>
    const auto& Pick(const List& list) {
        return list.at(Range(0, int(list.size())));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = int(list.size()) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    std::uint64_t state_ = 0;
};

}  // namespace kd
