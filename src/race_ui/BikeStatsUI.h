#pragma once

#include "foundation/Channels.h"
#include "foundation/data/GameplayData.h"
#include "platform/scene/Component.h"

namespace kd {

class BikeControl;
class Canvas;
class CanvasGroup;
class Image;
class Text;

/// The gauges of the player's bike.
struct BikeUIClass {
    Ref<Image> speedImage, rpmImage, tachometerNeedle;
    Ref<Text> speedText, unitText, GearText, lapsText;
    /// Optional: the race screen shows these too.
    Ref<Text> PositionText, timerText;
    /// The meter of the cockpit view.
    Ref<Canvas> MeterHUDCanvas;
    Ref<Text> MeterHUDSpeedText, MeterGearText, SpeedUnitText;
};

/// `value` as a share of `full`; 0 when that is next to nothing, or not a number.
float GaugeRatio(float value, float full);

/// On every bike: works out how far into its gear the engine is. On the player's it also runs the gauges.
class BikeStatsUI : public Component {
public:
    /// The fills of the two images at the top of a gear and at top speed.
    static constexpr float FullRpmFill = 0.85f, FullSpeedFill = 0.7f;

    BikeUIClass BikeUI;
    Ref<CanvasGroup> SpeedoMeterCanvas;
    Ref<BikeControl> bikeScript;
    /// Frames that the speed text skips.
    float refreshRate = 3;
    /// The engine's note follows this.
    float CurrentSpeedToGearRatio = 0;
    int playerRank = 0;
    int totalRank = 12;
    bool ShouldUpdateUIElements = false;
    std::vector<GameState> UIUpdateGameStates{GameState::CUTSCENE, GameState::GAMEPLAY, GameState::COUNT_DOWN};

    OnAllBikesCounterChanged& onAllBikesCounterChanged = Shared<OnAllBikesCounterChanged>();
    OnPlayerRankChanged& onplayerRankChanged = Shared<OnPlayerRankChanged>();
    OnGameStateChanged& OnGameStateChangedEvent = Shared<OnGameStateChanged>();

    void ShowBikeUI();
    void DisplayLaps();
    void ShowPosition();
    void AllBikesCounterChanged(int count);
    void OnPlayerRankUpdate(int rank);
    void HandleOnGameStateChangedEvent(GameState state);

private:
    void OnStart() override;
    void OnFrame() override { ShowBikeUI(); }

    void ReadBike();
    void ShowDials();
    void ShowSpeed();
    void ShowCockpitMeter();
    void ShowGear();

    GameplayData& gameplayData_ = Shared<GameplayData>();
    float timeElapsed = 0;  // frames
    float gear = 0;
    float speed = 0;
    float max_gear_speed = 0;
    float alphaValue = 0;
};

}  // namespace kd
