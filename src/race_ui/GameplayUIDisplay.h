#pragma once

#include "foundation/UIBase.h"
#include "foundation/data/GameplayData.h"

namespace kd {

class GameplayUIManager;
class Image;
class PlayersRankGameplay;
class RectTransform;
class Text;
enum class IndicatorType;

/// What one step of the tutorial shows and hides.
struct TutorialStepStatus {
    std::vector<Ref<SceneObject>> stepObjectActive;
    std::vector<Ref<SceneObject>> stepObjectDeactive;

    void ApplyButtonStatus() const;
    void DisableButtons() const;
    Routine EnableOnDelay(float realSeconds) const;
};

struct TutorialObjects {
    TutorialStepStatus TutorialStepObjects;
};

/// The race screen: position, clock, objective, turn banner and rank list, and the steps of the tutorial race.
class GameplayUIDisplay : public UIBase {
public:
    static inline Ref<GameplayUIDisplay> instance;

    GameplayData& gamePlayData = Shared<GameplayData>();
    OnAllBikesCounterChanged& onAllBikesCounterChanged = Shared<OnAllBikesCounterChanged>();
    OnPlayerRankChanged& onPlayerRankChanged = Shared<OnPlayerRankChanged>();
    Ref<GameplayUIManager> gameplayUIManager;

    Ref<Text> lapCountText, currentObjectiveText, rankCountText, totalPlayers, timeText;
    Ref<SceneObject> rankParentUI;
    Template playerGameplayRankPrefab;
    Ref<SceneObject> RanksPositioningParent;
    Template playerRankPrefab;
    /// The turn banner.
    Ref<SceneObject> indication;
    Ref<Text> indicationText;
    Ref<Image> indicationImage;
    /// Optional.
    Ref<SceneObject> knockOutTimerBg;
    /// The panels and buttons that the riders' badges pass beneath: a badge is not seen through them.
    std::vector<Ref<RectTransform>> clearOfBadges;

    /// One for each of the steps 0 to 4, and a sixth that is hidden from step 3 on.
    std::vector<TutorialObjects> tutorialObjects;
    /// The highest step reached in this race.
    int previousStep = -1;
    int lastRank = -1;
    int totalPlayer = 0;

    void AllBikesCounterChanged(int count);
    void OnPlayerRankUpdate(int rank) { DisplayRank(rank); }
    void DisplayTotalPlayers();
    void DisplayRank(int rank);
    void DisplayLaps(int completedLaps);
    /// "2 / 3"; a race against the clock has no last lap.
    static std::string LapsText(int lap, int totalLaps, const GameplayData& race);
    void TimerUpdate(float seconds);
    void HideAndShowIndicators(bool show, IndicatorType type);
    void HandleGameStateChanged(GameState state) override;

    /// Under `rankParentUI`.
    SceneObject& SpawnObject(const Template& recipe);
    Text& SpawnPlayerRank();
    PlayersRankGameplay& SpawnLeaderBoardUI();
    SceneObject& SpawnPlayerRankUI();
    void EnableGridLayout();

    void ChangeCameraView();
    void Restart();
    void SendEvent(const std::string& name);
    void SoundClickForward();
    Routine Delay(std::function<void()> callback, float seconds);

    /// When the intro ends.
    void Tutorial();
    void TutorialShiftStep(int step);
    /// Saves and reports the step.
    void UpdateTutorialSteps();
    Routine MoveToNextTutorialAfterDelay(int step, float seconds);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    const TutorialStepStatus& Step(int index) const { return tutorialObjects.at(index).TutorialStepObjects; }

    Task turnWarning_;
};

}  // namespace kd
