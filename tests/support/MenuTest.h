#pragma once

#include "menus/MainMenuUIHandler.h"
#include "platform/ui/Ui.h"
#include "support/RaceTest.h"

namespace kd {

/// The real menu scene and the races that it starts, for a player who is past the tutorial.
class MenuTest : public RaceTest {
protected:
    MenuTest() {
        game.IsTutorial = false;
        game.TutorialStepCount = 7;
        race.IsBikeUpgradeTutorialDone = true;
    }

    /// With this many career levels open.
    void SetCareer(int unlocked, CategoryClass cup) {
        game.NewModes[0]->TotalLevelUnlocked = unlocked;
        game.currentCup = cup;
        saved.licenseCategory = int(cup) - 1;
    }
    void OpenMenu() {
        Scenes::Load("New_UI");
        AwaitMenu(GameState::MAIN_MENU);
    }
    /// For a menu scene that is on its way. The calendar, which may follow by itself, is kept away.
    void AwaitMenu(GameState expected) {
        ASSERT_TRUE(RunUntil([] { return MainMenuUIHandler::Instance && State() == GameState::LOADING; }, 5));
        ASSERT_TRUE(RunUntil([] { return State() != GameState::LOADING; }, 5));
        MainMenuUIHandler::Instance->CancelInvokes();
        ASSERT_EQ(State(), expected);
    }
    void TapAll(std::initializer_list<std::string_view> ids) {
        for (const std::string_view id : ids) {
            RunFor(0.5f);
            Tap(id);
        }
    }
    /// As it would be found after a kill.
    template <class T>
    T Saved() const {
        const std::string file = std::string(T::SaveName) + ".json";
        return FromJson<T>(JsonValue::Parse(SavedText(file), file));
    }

    GameSaveData& saved = Data::gameSaveData;
};

}  // namespace kd
