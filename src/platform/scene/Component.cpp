/*
 * Hands a component's requests to the current world and its scheduler, passing the component along
 * as their owner. These calls need a running engine, since World::Current throws a Fault without
 * one.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace kd {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    if (object_) object_->RenewTreeStamp();
    // Before creation only the flag changes, so a builder can disable a component without the
    // world acting on it.
    if (created_) World::Current().Refresh(*this);
}

void Component::DestroyComponent() {
    World::Current().DestroyLater(*this);
}

Task Component::Run(Routine routine) {
    if (Object().IsActive()) return World::Current().scheduler.Start(*this, std::move(routine));
    Log::Warning("A routine was not started, because \"{}\" is inactive", Object().name);
    return {};
}

void Component::StopAllRoutines() {
    World::Current().scheduler.StopRoutines(*this);
}

Task Component::Schedule(std::function<void()> call, float seconds, float period) {
    return World::Current().scheduler.CallLater(*this, std::move(call), seconds, period);
}

void Component::CancelInvokes() {
    World::Current().scheduler.CancelCalls(*this);
}

}  // namespace kd
