#pragma once

#include "bike/BikeSetting.h"
#include "platform/core/Json.h"

namespace kd {

/// How a bike is built and set up, apart from the stats that the garage or the level gives it.
struct BikeTuning {
    float mass = 400;
    Vec3 inertia{1500, 500, 150};  // pitch, yaw, roll
    Vec3 steadiness{1};
    /// Each point of the handling stat above `plainHandling` lets the bike take a bend faster by this share.
    float corneringPerHandling = 0;
    float plainHandling = 4;
    // As in BikeControl.
    float steerFactor = 1.75f;
    float MaxSpeedOnTurn = 150;
    WheelSetting wheels;
    BikeSetting setting;
    // As in the computer driver and its sensors.
    float maxTurnValue = 1;
    float raycastLength = 5;
    float raycastAngle = 20;

    KD_FIELDS(mass, inertia, steadiness, corneringPerHandling, plainHandling, steerFactor, MaxSpeedOnTurn, wheels,
              setting, maxTurnValue, raycastLength, raycastAngle)
};

/// The file has a "base" tuning, and what the "player" and the "computer" riders have in its place.
struct BikeTunings {
    static constexpr const char* AssetFile = "bike/tuning.json";

    BikeTuning player;
    BikeTuning computer;
};

void ReadJson(const JsonValue& json, BikeTunings& tunings);

}  // namespace kd
