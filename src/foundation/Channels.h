#pragma once

#include <string>

#include "foundation/GameState.h"
#include "foundation/data/GameEnums.h"
#include "platform/core/Event.h"

// The broadcasts between components that do not know each other. Each channel exists once a run, as Shared<T>().
// Listeners run inside InvokeEvent, so a nested raise finishes before the outer one goes on.

namespace kd {

class SceneObject;
struct AcknowledgeData;

/// A channel without a payload, and the base of those with one.
struct GameEventChannel {
    Event<> GameEvent;
    std::string DescriptionText = "Please Enter This Event's Description";

    void InvokeEvent() const;

protected:
    /// Logs that `name` has no listener, unless it has one.
    static void ReportSilence(bool hasListeners, std::string_view name = "GameEvent:");
};

/// A channel with a payload. Its listeners are apart from those of its base.
template <class Payload>
struct TypedChannel : GameEventChannel {
    Event<Payload> GameEvent;

    void InvokeEvent(Payload payload) const {
        ReportSilence(GameEvent.HasListeners());
        GameEvent.Raise(payload);
    }
};

struct LevelStartEventData {
    Modes CurrentMode = Modes::NONE;
    int TrackNumber = 0;
    int LevelNumber = 0;
    kd::LightType LightType = kd::LightType::DAY;
    kd::Weather Weather = kd::Weather::SUMMER;
    int NumberOfOpponents = 0;
    float NoOfLaps = 0;
    bool IsReverse = false;
};

struct OnGameStateChanged : TypedChannel<GameState> {
    void InvokeEvent(GameState state) const;
};

/// The track is loaded and the bikes can be placed.
struct OnLevelStarted : TypedChannel<const LevelStartEventData&> {
    void InvokeEvent(const LevelStartEventData& level) const;
};

/// Carries what the intro's cameras look at.
struct OnCutSceneStarted : TypedChannel<Ref<SceneObject>> {
    void InvokeEvent(Ref<SceneObject> focus) const;
};

/// Carries the number of bikes still racing.
struct OnAllBikesCounterChanged : TypedChannel<int> {
    void InvokeEvent(int bikes) const;
};

struct OnPlayerRankChanged : TypedChannel<int> {
    void InvokeEvent(int position) const;
};

struct OnBikeSelected : TypedChannel<int> {
    void InvokeEvent(int bikeIndex) const;
};

struct OnCameraReference : GameEventChannel {
    Event<Ref<SceneObject>> CameraTransformEvent;

    void InvokeEvent(Ref<SceneObject> camera) const;
};

struct OnAcknowledgeChanged : GameEventChannel {
    Event<const AcknowledgeData&> AcknowledgeEvent;

    void InvokeEvent(const AcknowledgeData& announcement) const;
};

/// Carries the crowd's level: 1 to 3 in the race, then 4 for a win and 5 otherwise.
struct OnIntegerChanged : TypedChannel<int> {};
struct OnUserEarnedReward : TypedChannel<const std::string&> {};
struct OnAdShown : TypedChannel<bool> {};
struct OnAdLoadingScreenEnabled : TypedChannel<bool> {};
struct OnUIStateChanged : TypedChannel<GameState> {};

struct OnCutSceneEnded : GameEventChannel {};
struct OnRaceStarted : GameEventChannel {};
struct OnCameraViewChanged : GameEventChannel {};
struct OnBikeCrashed : GameEventChannel {};
struct OnCoinsUpdated : GameEventChannel {};
struct OnPluginsLoaded : GameEventChannel {};
struct OnAdsInitializationComplete : GameEventChannel {};
struct OnAnalyticsInitializationComplete : GameEventChannel {};
struct OnDailyRewardClaimed : GameEventChannel {};

}  // namespace kd
