#include "content/templates/BikeTuning.h"

namespace kd {
namespace {

BikeTuning ReadLayers(const JsonValue& json, std::string_view rider) {
    auto tuning = FromJson<BikeTuning>(json["base"]);
    ReadJson(json[rider], tuning);
    const auto sizes = {tuning.mass,          tuning.inertia.x,     tuning.inertia.y,      tuning.inertia.z,
                        tuning.wheels.Radius, tuning.wheels.Weight, tuning.wheels.Distance};
    if (std::min(sizes) <= 0) json[rider].Fail("the mass, the inertia and the wheels' sizes must be above 0");
    return tuning;
}

}  // namespace

void ReadJson(const JsonValue& json, BikeTunings& tunings) {
    json.CheckKeys({"base", "player", "computer"});
    tunings = {ReadLayers(json, "player"), ReadLayers(json, "computer")};
}

}  // namespace kd
