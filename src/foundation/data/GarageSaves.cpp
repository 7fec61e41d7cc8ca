/*
 * Builds new garage records in which entry 0 starts unlocked.
 */
#include "foundation/data/GarageSaves.h"

#include "platform/core/Log.h"

namespace kd {

BikeSaveData::BikeSaveData(int size, bool bikesAllUnlocked) : data(size) {
    if (!bikesAllUnlocked) {
        // at() throws on an empty list, so a size of at least 1 is required here.
        data.at(0).islocked = false;
        Log::Info("Bikes Locked ");
        return;
    }
    for (SaveData& bike : data) {
        bike.islocked = false;
        Log::Info("Bikes Unlocked ");
    }
}

BikerSaveData::BikerSaveData(int size) : data(size) {
    data.at(0).islocked = false;
}

}  // namespace kd
