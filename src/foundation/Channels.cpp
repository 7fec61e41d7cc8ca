/*
 * Raises the channels' events. Each InvokeEvent logs if nobody listens, which does not stop the
 * raise, and returns after the listeners have run. The versions here hide the inherited ones and
 * are not virtual, so a call through a reference to the base channel raises the base's event and
 * reaches other listeners.
 */
#include "foundation/Channels.h"

#include "platform/core/Log.h"

namespace kd {

void GameEventChannel::ReportSilence(bool hasListeners, std::string_view name) {
    if (!hasListeners) Log::Info("{} doesn't have any listener.... ", name);
}

void GameEventChannel::InvokeEvent() const {
    ReportSilence(GameEvent.HasListeners());
    GameEvent.Raise();
}

void OnGameStateChanged::InvokeEvent(GameState state) const {
    // GameEvent is here the event with the payload, which hides the plain one of GameEventChannel.
    ReportSilence(GameEvent.HasListeners());
    // Logged before the raise, so if a listener changes the state again, the log still shows the
    // outer change first.
    Log::Info("OnGameStateChanged Called: {}", state);
    GameEvent.Raise(state);
}

void OnLevelStarted::InvokeEvent(const LevelStartEventData& level) const {
    ReportSilence(GameEvent.HasListeners(), "GameEvent: Level Started ::");
    Log::Info("OnLevelStartedEvent ::::::::");
    GameEvent.Raise(level);
}

void OnCutSceneStarted::InvokeEvent(Ref<SceneObject> focus) const {
    ReportSilence(GameEvent.HasListeners(), "OnCutSceneStarted:");
    GameEvent.Raise(focus);
}

void OnAllBikesCounterChanged::InvokeEvent(int bikes) const {
    ReportSilence(GameEvent.HasListeners());
    Log::Info("OnAllBikesCounterChanged Called: {}", bikes);
    GameEvent.Raise(bikes);
}

void OnPlayerRankChanged::InvokeEvent(int position) const {
    ReportSilence(GameEvent.HasListeners());
    Log::Info("OnPlayerRankChanged Called: {}", position);
    GameEvent.Raise(position);
}

void OnBikeSelected::InvokeEvent(int bikeIndex) const {
    ReportSilence(GameEvent.HasListeners());
    Log::Info("On Bike Selected:{}", bikeIndex);
    GameEvent.Raise(bikeIndex);
}

void OnCameraReference::InvokeEvent(Ref<SceneObject> camera) const {
    // The camera travels on an event of its own; a listener on the inherited GameEvent does not
    // hear it.
    ReportSilence(CameraTransformEvent.HasListeners(), "CameraTransform:");
    CameraTransformEvent.Raise(camera);
}

void OnAcknowledgeChanged::InvokeEvent(const AcknowledgeData& announcement) const {
    ReportSilence(AcknowledgeEvent.HasListeners(), "AcknowledgeEvent:");
    AcknowledgeEvent.Raise(announcement);
}

}  // namespace kd
