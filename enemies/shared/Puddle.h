#pragma once

#include "core/events/MulticastEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <string_view>

namespace engine {
class Animator;
}

namespace vexium {

// The tuning of a puddle.
struct PuddleStatsSO {
    // Damage of one pulse to the hero.
    int damage = 0;
    // Seconds between two attack windows.
    float secondsBetweenDamage = 1.0f;
    // Seconds the puddle lies on the ground.
    float secondsLeast = 5.0f;
};

// A hazard on the ground left by puddlers. It lies for its lifetime and hurts the hero only inside
// short attack windows, while `canAttack` is set; its art appears, idles and dies away before it
// goes. It is pooled: it asks its pool to take it back when its time is up, and whenever it is
// switched off.
class Puddle : public engine::Component {
public:
    // (sender, puddle): both this puddle.
    using ReleaseEvent = MulticastEvent<Puddle&, Puddle&>;

    // The art's animator flags.
    static constexpr std::string_view IsIdle = "isIdle";
    static constexpr std::string_view IsDying = "isDying";
    // Seconds an attack window stays open.
    static constexpr double AttackWindowSeconds = 0.02;
    // Seconds from the puddle's appearance to its idling.
    static constexpr double AppearSeconds = 0.5;
    // The dying art starts this long before the puddle goes, counted from the idling's start.
    static constexpr double DyingLeadSeconds = 1.0;

    bool canAttack = false;
    std::shared_ptr<const PuddleStatsSO> puddleStats = std::make_shared<const PuddleStatsSO>();

    // Asks the pool to take the puddle back.
    void ReturnToPool() { OnRelease.Invoke(*this, *this); }

    // The pool listens while the puddle is out and leaves before it switches it off.
    ReleaseEvent OnRelease;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { ReturnToPool(); }

private:
    engine::Routine LifetimeRoutine();
    engine::Routine AttackRoutine();
    engine::Routine AnimationRoutine();
    void SetArtFlag(std::string_view flag, bool value);

    // The first animator on the puddle or under it.
    engine::Ref<engine::Animator> animator_;
};

} // namespace vexium
