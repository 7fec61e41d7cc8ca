/*
 * Reads the bike tunings by laying each rider's own values over a common base.
 */
#include "content/templates/BikeTuning.h"

namespace kd {
namespace {

BikeTuning ReadLayers(const JsonValue& json, std::string_view rider) {
    auto tuning = FromJson<BikeTuning>(json["base"]);
    // Reads into the filled tuning, so the rider's section replaces the base's values.
    ReadJson(json[rider], tuning);
    const WheelSetting& wheels = tuning.wheels;
    // Takes the smaller of each pair, so that one test finds a zero or negative value in either
    // vector.
    const Vec3 turning = glm::min(tuning.inertia, tuning.steadiness);
    if (std::min({tuning.mass, turning.x, turning.y, turning.z, wheels.Radius, wheels.Weight, wheels.Distance}) <= 0) {
        json[rider].Fail("the mass, the inertia, the steadiness and the wheels' sizes must be above 0");
    }
    return tuning;
}

}  // namespace

void ReadJson(const JsonValue& json, BikeTunings& tunings) {
    json.CheckKeys({"base", "player", "computer"});
    tunings = {ReadLayers(json, "player"), ReadLayers(json, "computer")};
}

}  // namespace kd
