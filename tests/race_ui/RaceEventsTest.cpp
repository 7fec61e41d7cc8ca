#include "platform/core/Files.h"
#include "platform/input/Input.h"
#include "race_ui/GameplayUIManager.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSdkManager.h"
#include "support/RaceTest.h"

namespace kd {
namespace {

/// Races with the analytics service that the splash scene leaves running.
class RaceEventsTest : public RaceTest {
protected:
    RaceEventsTest() {
        Instantiate([](SceneObject& object) {
            auto& sdk = object.Add<AnalyticsSdkManager>();
            object.Add<AnalyticsManager>().analyticsSdkManager = sdk;
        });
    }

    /// How often the event has reached the attribution service, which is ready from the start.
    int Sent(std::string_view name) const {
        const std::string journal = ReadFile(dataFolder / "analytics.jsonl").value_or("");
        const std::string line = fmt::format(R"("service":"Attribution","event":"{}")", name);
        int count = 0;
        for (auto at = journal.find(line); at != journal.npos; at = journal.find(line, at + 1)) ++count;
        return count;
    }
    void Press(std::string_view id) {
        Tap(id);
        RunFor(0.5f);
    }
    static GameplayUIManager& Manager() { return *GameplayUIManager::Instance; }
};

TEST_F(RaceEventsTest, TheRaceInterfaceNamesWhatHappensAndTheModeOfTheRace) {
    const struct {
        std::vector<const char*> events;
        std::function<void()> happen;
    } steps[] = {
        // First, since the end of any race moves a tutorial on.
        {{"TutorialStep_0"},
         [&] {
             SetUpCareer(0);
             race.IsTutorial = game.IsTutorial = true;
             race.TutorialStepCount = game.TutorialStepCount = 0;
             Scenes::Load("Tarmix_Gameplay");
             ASSERT_TRUE(RunUntil([] { return CanTap("race.throttle"); }, 30));
             // The first touch of the throttle begins the countdown.
             for (const bool down : {true, false}) {
                 Shared<Input>().FeedKey(Key::Up, down);
                 RunFor(0.2f);
             }
         }},
        {{"Tarmix_GameplayCOUNT_DOWN", "Tarmix_Gameplay"},
         [&] {
             race.IsTutorial = game.IsTutorial = false;
             SetUpCareer(4);
             // As a knockout leaves it: the career race must name its own mode.
             race.CurrentMode = Modes::KNOCKOUT;
             StartRace();
         }},
        {{"PauseGame"}, [&] { Press("race.pause"); }},
        {{"ResumeGame"}, [&] { Press("pause.resume"); }},
        {{"CAREER_LevelFailed_4"}, [] { Manager().LevelFailed(); }},
        {{"RestartLevel"}, [&] { Press("fail.restart"); }},
        {{"LoadNextLevel"},
         [&] {
             AwaitStart();
             Manager().LoadNextLevel();
         }},
        {{"KNOCKOUT_LevelFailed_0"},
         [&] {
             AwaitStart();
             SetUpRace(GameModes::KNOCKOUT, ObjectiveType::KnockoutRace, 1);
             race.CurrentMode = Modes::KNOCKOUT;
             StartRace();
             Manager().LevelFailed();
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.events.front());
        std::vector<int> before;
        for (const char* event : step.events) before.push_back(Sent(event));
        step.happen();
        for (std::size_t i = 0; i < step.events.size(); ++i) EXPECT_EQ(Sent(step.events[i]), before[i] + 1);
    }
    EXPECT_EQ(Sent("NONE_LevelFailed_4") + Sent("KNOCKOUT_LevelFailed_4"), 0);
}

}  // namespace
}  // namespace kd
