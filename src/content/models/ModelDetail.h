#pragma once

#include <map>
#include <string>

#include "platform/scene/Run.h"

namespace kd {

/// How finely a bike or a rider is modelled.
enum class Detail { Far, Near, Close, Showroom };

/// Picks a count, such as the sides of a tube, by the detail level.
constexpr int ByDetail(Detail detail, int far, int near, int close, int showroom) {
    return std::array{far, near, close, showroom}[int(detail)];
}

/// Metres from the camera at which a computer rider's model changes.
inline constexpr float NearDetailFrom = 11;
inline constexpr float FarDetailFrom = 38;
inline constexpr float ModelDrawDistance = 450;

/// What `make` gave when this key was first asked for in this run.
template <class Make>
auto CachedModel(const std::string& key, Make make) {
    using Value = decltype(make());
    auto& cache = Shared<std::map<std::string, Value>>();
    const auto found = cache.find(key);
    return found != cache.end() ? found->second : cache.emplace(key, make()).first->second;
}

}  // namespace kd
