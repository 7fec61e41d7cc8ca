#pragma once

#include <cstdint>
#include <initializer_list>

namespace kd {

/// One of 32 groups of objects, by which cameras, casts and the collision matrix choose. The game names its own.
enum class Layer : std::uint8_t { Default = 0 };

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= 1u << int(layer);
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Has(Layer layer) const { return (bits >> int(layer) & 1) != 0; }
    constexpr LayerMask operator~() const {
        LayerMask others;
        others.bits = ~bits;
        return others;
    }
};

}  // namespace kd
