#include "platform/core/Random.h"

namespace kd {

Random::Random(std::uint64_t seed) : state_(seed) {}

// A counter stepped by the golden ratio and scrambled, so that neighbouring seeds give unrelated sequences.
std::uint32_t Random::Next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((z ^ z >> 31) >> 32);
}

float Random::Value() {
    return float(Next() >> 8) / float((1 << 24) - 1);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Value();
}

int Random::Range(int low, int high) {
    if (high <= low) return low;
    return int(low + std::int64_t(std::uint64_t(Next()) * std::uint64_t(std::int64_t(high) - low) >> 32));
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace kd
