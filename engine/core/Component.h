#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

// Behaviour attached to a GameObject. The world calls the hooks below in the engine's life cycle:
// Awake once when the object first becomes active, OnEnable/OnDisable as the component becomes
// active-and-enabled or stops being so, Start once before its first Update, Update and LateUpdate
// every frame, FixedUpdate every physics step, OnDestroy once when it is destroyed (if it awoke).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool IsActiveAndEnabled() const { return activeAndEnabled_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Timed routines; they stop when the component is disabled, its object deactivated, or it is
    // destroyed. Starting one on an inactive component does nothing and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    // Calls `action` after `delay` seconds of game time, unless cancelled or the component is
    // destroyed first. Unlike routines, pending calls outlive disabling.
    void Invoke(std::function<void()> action, double delay, int tag = 0);
    void CancelInvoke(int tag);
    void CancelInvoke();
    bool IsInvoking(int tag) const;

    // Cancelled when the component is destroyed.
    CancellationToken DestroyCancellationToken() const { return destroyCancellation_.Token(); }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts (see the physics layer for the order in which the two sides are called).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;
    friend class ComponentEvents;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    std::size_t updateSlot_ = static_cast<std::size_t>(-1);
    CancellationTokenSource destroyCancellation_;
};

// Entry points through which engine systems (physics, application events) call a component's
// protected hooks.
class ComponentEvents {
public:
    static void TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerStay(Component& c, Collider2D& other) { c.OnTriggerStay2D(other); }
    static void TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
    static void CollisionEnter(Component& c, const Collision2D& col) { c.OnCollisionEnter2D(col); }
    static void CollisionStay(Component& c, const Collision2D& col) { c.OnCollisionStay2D(col); }
    static void CollisionExit(Component& c, const Collision2D& col) { c.OnCollisionExit2D(col); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
};

template <class T> T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
} // namespace engine
