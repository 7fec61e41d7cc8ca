#pragma once

#include "platform/core/Fields.h"

namespace kd {

/// What the player has of each bike, by catalogue index.
struct BikeSaveData {
    static constexpr const char* SaveName = "BikeSaveData";
    static constexpr int MaxUpgradeSteps = 3;

    struct SaveData {
        bool islocked = true;
        int AdCounter = 0;  // videos watched toward it
        int rpmTimesUpgraded = 0, speedTimesUpgraded = 0, steerTimesUpgraded = 0, brakeTimesUpgraded = 0;
        float currentRPM = 0, currentSteer = 0, currentTorq = 0, currentSpeed = 0;

        KD_FIELDS(islocked, AdCounter, rpmTimesUpgraded, speedTimesUpgraded, steerTimesUpgraded, brakeTimesUpgraded,
                  currentRPM, currentSteer, currentTorq, currentSpeed)
    };

    std::vector<SaveData> data;
    int curBikeIndex = 0;

    BikeSaveData() = default;
    BikeSaveData(int size, bool bikesAllUnlocked);

    KD_FIELDS(data, curBikeIndex)
};

/// What the player has of each rider skin, by catalogue index.
struct BikerSaveData {
    static constexpr const char* SaveName = "BikerSaveData";

    struct SaveData {
        bool islocked = true;
        int AdCounter = 0;  // videos watched toward it

        KD_FIELDS(islocked, AdCounter)
    };

    std::vector<SaveData> data;
    int curBikerIndex = 0;

    BikerSaveData() = default;
    explicit BikerSaveData(int size);

    KD_FIELDS(data, curBikerIndex)
};

}  // namespace kd
