#pragma once

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct Collision2D;

// The hooks the world and the physics call again and again. A component is on a hook's list only
// while it may handle it: the first call of one it does not override reaches Component's empty
// default, which takes it off for good, so the world costs what the game overrides.
enum class ComponentHook : std::uint8_t {
    FixedUpdate,
    Update,
    LateUpdate,
    ApplicationPause,
    ApplicationQuit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
};
// The hooks the world keeps a list of components for, in ComponentHook order.
inline constexpr std::size_t kListedHookCount = 5;
inline constexpr std::uint32_t kNoHookSlot = 0xFFFFFFFFu;
// The contact hooks, which the physics delivers object by object.
inline constexpr std::uint16_t kContactHookBits = 0x07E0;

constexpr std::uint16_t HookBit(ComponentHook hook) {
    return static_cast<std::uint16_t>(1u << static_cast<unsigned>(hook));
}

// Behaviour attached to a GameObject. The world calls the hooks below in the engine's life cycle:
// Awake once when the object first becomes active, OnEnable/OnDisable as the component becomes
// active-and-enabled or stops being so, Start once before its first Update, Update and LateUpdate
// every frame, FixedUpdate every physics step, OnDestroy once when it is destroyed (if it awoke).
//
// The frame and contact hooks are private here: a component overrides the ones it needs (at any
// access) and never calls Component's own, which only tell the world that the component does not
// override them (see ComponentHook).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const { return owner_->GetTransform(); }
    World& GetWorld() const { return owner_->GetWorld(); }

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
    CancellationToken DestroyCancellationToken() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // While active and enabled: the object got another parent; the object's children were added,
    // removed or reordered.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

private:
    virtual void Update() { Skip(ComponentHook::Update); }
    virtual void LateUpdate() { Skip(ComponentHook::LateUpdate); }
    virtual void FixedUpdate() { Skip(ComponentHook::FixedUpdate); }

    // Contacts (see the physics layer for the order in which the two sides are called).
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { Skip(ComponentHook::TriggerEnter); }
    virtual void OnTriggerStay2D(Collider2D& /*other*/) { Skip(ComponentHook::TriggerStay); }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { Skip(ComponentHook::TriggerExit); }
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) { Skip(ComponentHook::CollisionEnter); }
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) { Skip(ComponentHook::CollisionStay); }
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { Skip(ComponentHook::CollisionExit); }

    virtual void OnApplicationPause(bool /*paused*/) { Skip(ComponentHook::ApplicationPause); }
    virtual void OnApplicationQuit() { Skip(ComponentHook::ApplicationQuit); }

    // Reached only through a default hook: the component does not handle it.
    void Skip(ComponentHook hook);

    // The application hooks a component class is seen, where it is built, to keep Component's
    // defaults for, so it never joins their lists: nothing else would take it off them, as they
    // are called so seldom. Only a default found by name from here counts: a class that overrides
    // a hook (at any access) or hides its name some other way is left to find out on the first
    // call, as the frame and contact hooks are.
    template <class T> static constexpr std::uint16_t DefaultHooksOf();
    bool Handles(ComponentHook hook) const { return (skippedHooks_ & HookBit(hook)) == 0; }

private:
    friend class GameObject;
    friend class World;
    friend class ComponentEvents;
    friend class RoutineScheduler;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool activeAndEnabled_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    std::uint16_t skippedHooks_ = 0; // hooks found not overridden
    // Places on the world's hook lists, in ComponentHook order.
    std::array<std::uint32_t, kListedHookCount> hookSlots_ = {kNoHookSlot, kNoHookSlot, kNoHookSlot,
                                                              kNoHookSlot, kNoHookSlot};
    // The first and last of its routines in the world's routine table (see RoutineScheduler).
    mutable std::uint32_t routineHead_ = kNoHookSlot;
    mutable std::uint32_t routineTail_ = kNoHookSlot;
    // Made when a token is first asked for: most components never hand one out.
    mutable std::unique_ptr<CancellationTokenSource> destroyCancellation_;
};

// Entry points through which engine systems (physics, application events) call a component's
// private hooks.
class ComponentEvents {
public:
    // Whether the component may handle the hook: false once its empty default has been reached.
    static bool Handles(const Component& c, ComponentHook hook) { return c.Handles(hook); }
    static void TriggerEnter(Component& c, Collider2D& other) { c.OnTriggerEnter2D(other); }
    static void TriggerStay(Component& c, Collider2D& other) { c.OnTriggerStay2D(other); }
    static void TriggerExit(Component& c, Collider2D& other) { c.OnTriggerExit2D(other); }
    static void CollisionEnter(Component& c, const Collision2D& col) { c.OnCollisionEnter2D(col); }
    static void CollisionStay(Component& c, const Collision2D& col) { c.OnCollisionStay2D(col); }
    static void CollisionExit(Component& c, const Collision2D& col) { c.OnCollisionExit2D(col); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
};

template <class T> constexpr std::uint16_t Component::DefaultHooksOf() {
    std::uint16_t bits = 0;
    // `&T::Hook` names Component's own only while T and the bases between left it alone; an
    // override T keeps out of reach fails the look-up and counts as handled.
    if constexpr (requires { &T::OnApplicationPause; }) {
        if constexpr (std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>) {
            bits |= HookBit(ComponentHook::ApplicationPause);
        }
    }
    if constexpr (requires { &T::OnApplicationQuit; }) {
        if constexpr (std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>) {
            bits |= HookBit(ComponentHook::ApplicationQuit);
        }
    }
    return bits;
}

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
