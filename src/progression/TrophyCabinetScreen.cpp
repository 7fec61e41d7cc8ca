/*
 * Shows each cup's trophy count, or a locked slot where there is none. Records that are still
 * unset are first derived from the number of unlocked levels, because the slots read their counts
 * from them. Leaving the panel's state hides the trophies again.
 */
#include "progression/TrophyCabinetScreen.h"

#include "platform/ui/Text.h"

namespace kd {
namespace {

std::vector<bool> GetPlayedLevel(int unlocked) {
    std::vector<bool> flags(LevelsPerCup);
    // The newest unlocked level is not yet played, so a count of 3 marks the first two, and 0 or 1
    // marks none. The last flag stays false at any count.
    std::fill_n(flags.begin(), Clamp(unlocked - 1, 0, LevelsPerCup - 1), true);
    return flags;
}

TrophieCup RecordFor(CategoryClass cup, int unlocked) {
    const int last = int(cup) * LevelsPerCup - 1;
    if (cup == CategoryClass::Rookie) return {GetPlayedLevel(unlocked <= last ? unlocked : 0), unlocked > last};

    const bool isInCup = unlocked > last + 1 - LevelsPerCup && unlocked <= last;
    std::vector<bool> flags = GetPlayedLevel(isInCup ? last - unlocked : 0);
    if (cup == CategoryClass::Amateur) flags[0] = false;
    return {flags, isInCup};
}

}  // namespace

void TrophyCabinetScreen::OnEnable() {
    InitializeTrophies();
    HandleGameStateChanged(PanelUIState);
}

void TrophyCabinetScreen::HandleGameStateChanged(GameState state) {
    if (state == PanelUIState) {
        Enable(true);
        InitializeScreenContent();
    } else {
        for (const TrophiesContent& slot : trophies) slot.trophy->SetActive(false);
    }
}

void TrophyCabinetScreen::InitializeTrophies() {
    Log::Info("cupNumber  lenght:::{}", ValuesOf<CategoryClass>().size());
    for (const CategoryClass cup : ValuesOf<CategoryClass>()) {
        // A record that is already set is kept, so its trophies are not overwritten.
        if (cup == CategoryClass::None || gameData.TrophiesOf(cup).IsLevelLengthSet()) continue;
        gameData.TrophiesOf(cup) = RecordFor(cup, gameData.NewModes.at(0)->TotalLevelUnlocked);
        Log::Info("{} cupNumber :{}", cup, int(cup));
    }
}

void TrophyCabinetScreen::InitializeScreenContent() {
    Log::Info(" InitializeScreenContent :");
    for (int i = 0; i < int(trophies.size()); ++i) {
        // Slot 0 is Rookie, as None takes the value 0.
        const auto cup = CategoryClass(i + 1);
        const int count = gameData.TrophiesOf(cup).Trophies;
        // Rookie's slot is open even at 00.
        const bool isShown = count > 0 || cup == CategoryClass::Rookie;
        trophies[i].trophiesCount->text = fmt::format("{:02}", count);
        trophies[i].trophy->SetActive(isShown);
        trophies[i].lockedState->SetActive(!isShown);
    }
}

}  // namespace kd
