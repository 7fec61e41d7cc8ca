#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Run.h"

namespace kd {

class Collider;
class SceneObject;
struct Collision;

/// A behaviour or a property of a scene object. See docs/architecture.md for the order of the callbacks.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not available in the constructor; use OnCreate.
    SceneObject& Object() const { return *object_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return enabledSpan_ != nullptr; }
    /// Removes this component at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait, now. It stops when the object is deactivated or the component
    /// destroyed, not when the component is merely disabled. On an inactive object it does not start.
    Task Run(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component, or any callable, after `seconds` of scaled time.
    /// A delayed call outlasts a deactivation, and ends with the component.
    template <class Handler>
    Task Invoke(Handler handler, float seconds) {
        return Schedule(Bound(std::move(handler)), seconds, 0);
    }
    template <class Handler>
    Task InvokeRepeating(Handler handler, float firstAfter, float period) {
        return Schedule(Bound(std::move(handler)), firstAfter, period);
    }
    void CancelInvokes();

protected:
    /// Subscribes until this component is next disabled. Call it from OnEnable.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        event.SubscribeFor(*this, enabledSpan_, Bound(std::move(handler)));
    }

    /// Once, when the object is first active, after the builder has filled the fields; also when disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first frame or physics callback.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that had its OnCreate.
    virtual void OnDestroy() {}

    // These and the six below find out that they are not overridden and are then skipped, so an override must not
    // call them.
    virtual void OnPhysicsStep() { unused_ |= PhysicsStepCall; }
    virtual void OnFrame() { unused_ |= FrameCall; }
    virtual void OnLateFrame() { unused_ |= LateFrameCall; }

    // Delivered after the physics step, to the components of the collider's object and of its body's object.
    virtual void OnTriggerEnter(Collider& /*other*/) { unused_ |= TriggerEnterCall; }
    virtual void OnTriggerStay(Collider& /*other*/) { unused_ |= TriggerStayCall; }
    virtual void OnTriggerExit(Collider& /*other*/) { unused_ |= TriggerExitCall; }
    virtual void OnCollisionEnter(const Collision& /*collision*/) { unused_ |= CollisionEnterCall; }
    virtual void OnCollisionStay(const Collision& /*collision*/) { unused_ |= CollisionStayCall; }
    virtual void OnCollisionExit(const Collision& /*collision*/) { unused_ |= CollisionExitCall; }

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class ContactDispatcher;
    friend class SceneObject;
    friend class Scheduler;
    friend class World;

    enum Call : std::uint16_t {
        PhysicsStepCall = 1,
        FrameCall = 2,
        LateFrameCall = 4,
        TriggerEnterCall = 8,
        TriggerStayCall = 16,
        TriggerExitCall = 32,
        CollisionEnterCall = 64,
        CollisionStayCall = 128,
        CollisionExitCall = 256,
    };

    template <class Owner, class Method>
    auto Bound(Method Owner::*method) {
        return BindHandler(static_cast<Owner&>(*this), method);
    }
    template <class Callable>
    static Callable Bound(Callable callable) {
        return callable;
    }
    Task Schedule(std::function<void()> call, float seconds, float period);

    SceneObject* object_ = nullptr;
    std::shared_ptr<const void> enabledSpan_;
    std::uint64_t serial_ = 0;
    std::uint16_t unused_ = 0;
    bool enabled_ = true;
    bool building_ = false;
    bool created_ = false;
    bool started_ = false;
    bool doomed_ = false;
};

}  // namespace kd

#include "platform/scene/SceneObject.h"
