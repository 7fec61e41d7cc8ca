/*
 * Ties the race context to the shared GameObjectives, answers race-type questions from it, and
 * checks the quality presets of the loaded asset.
 */
#include "foundation/data/GameplayData.h"

#include "foundation/data/Checks.h"
#include "platform/scene/Run.h"
#include "race/GameObjectives.h"

namespace kd {

GameplayData::GameplayData() : CurrentGameObjectives(&Shared<GameObjectives>()) {}

bool GameplayData::IsKnockOutRace() const {
    // Asks the objectives, not gameMode, so the answer follows whatever objectives are set at the
    // moment of the call.
    return CurrentGameObjectives->IsHasObjectiveType(ObjectiveType::KnockoutRace);
}

bool GameplayData::IsDualRace() const {
    return CurrentGameObjectives->IsHasObjectiveType(ObjectiveType::DuelRace);
}

void GameplayData::Check(const JsonValue& json) const {
    const JsonValue presets = json["qualitySetting"]["deviceCatagory"];
    Require(!qualitySetting.deviceCatagory.empty(), presets, "expected at least one preset");
    CheckEach(qualitySetting.deviceCatagory, presets, [](const DeviceCatagory& preset, const JsonValue& place) {
        RequireRange(place, "QualityNumber", 0, int(Quality::Fantastic));
        // Equal steps pass; a TimeStep of 0.02 with an AllowedTimeStep of 0.01 is rejected.
        Require(preset.TimeStep > 0 && preset.AllowedTimeStep >= preset.TimeStep, place,
                "expected a TimeStep above 0 and an AllowedTimeStep at least as long");
    });
}

}  // namespace kd
