/*
 * Tracks the won levels of a cup and trades a full set for a trophy. Flags are set first, then
 * UpdateTrophieCounter counts them, adds the trophy and clears them.
 */
#include "foundation/data/TrophieCup.h"

#include "platform/core/Log.h"

namespace kd {

TrophieCup::TrophieCup(std::vector<bool> levels, int trophies)
    : Trophies(trophies), level(std::make_shared<std::vector<bool>>(std::move(levels))) {}

int TrophieCup::TrophieProgress() const {
    const int complete = int(std::count(level->begin(), level->end(), true));
    Log::Info("Trophie _completeCounter{}", complete);
    return complete;
}

bool TrophieCup::CheckLevelCompletion() const {
    // A record that has no levels yet has won none of them.
    return IsLevelLengthSet() && TrophieProgress() >= int(level->size());
}

void TrophieCup::UpdateTrophieCounter() {
    if (!CheckLevelCompletion()) return;
    ++Trophies;
    ResetLevel();
}

void TrophieCup::ResetLevel() {
    // Clears in place and keeps the length, so the cup still knows its size and copies that share
    // the flags see them cleared.
    level->assign(level->size(), false);
    Log::Info(":::::ResetLevel::::::");
}

void TrophieCup::CompleteTrophieLevel(int index, bool status) {
    Log::Info("CompleteTrophieLevel::{}", index);
    // The index counts from this cup's first level, so an earlier cup's level comes out negative.
    if (index < 0) {
        Log::Info("Exep :: level {} comes before this cup", index);
    } else if (index < int(level->size())) {
        (*level)[index] = status;
    }
}

}  // namespace kd
