#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenBindings.h"
#include "rewards/IDroppable.h"

namespace vexium {

// Base of the pooled pickups; T is the pickup's own class, Base the component it is (the chest is the
// weapons' target). A pickup returns itself to its pool by raising OnRelease: when it is collected
// (or broken), when it is sent back early, and whenever it is switched off. The pool listens while
// the pickup is out and leaves before it switches the pickup off, so each return reaches the pool
// once.
template <class T, class Base = engine::Component> class LootDroppable : public Base, public IDroppable {
public:
    // (sender, droppable): both the pickup itself.
    using ReleaseEvent = MulticastEvent<T&, T&>;

    static constexpr float HopPower = 0.8f;
    static constexpr float HopSeconds = 0.6f;

    ReleaseEvent OnRelease;

    void ForceReleaseDroppable() override { RaiseOnRelease(Self()); }

    // A hop to `end`; a hop still running on this pickup is stopped first, so two hops never pull
    // one pickup to two places at once and the last one asked for is the one it makes.
    void Jump(engine::Vector3 end, float jumpPower, int numJumps, float duration) {
        StopJump();
        jump_ = engine::TweenJump(this->GetTransform(), end, jumpPower, numJumps, duration);
    }
    // The spawn hop: up and back down where it lies.
    void HopInPlace() { Jump(this->GetTransform().Position(), HopPower, 1, HopSeconds); }
    bool IsJumping() const { return jump_.IsActive(); }

protected:
    void RaiseOnRelease(T& handler) { OnRelease.Invoke(Self(), handler); }

    // A pickup switched off goes back to its pool; its hop ends with it.
    void OnDisable() override {
        StopJump();
        RaiseOnRelease(Self());
    }

private:
    T& Self() { return static_cast<T&>(*this); }
    void StopJump() {
        jump_.Kill();
        jump_ = {};
    }

    engine::Tween jump_;
};

} // namespace vexium
