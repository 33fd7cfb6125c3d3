#pragma once

#include "enemies/bosses/UniqueAttackType.h"
#include "engine/core/Component.h"

#include <functional>

namespace vexium {

// One unique attack of a boss, a component of its template. The boss's attack control asks it
// whether it can start, starts it and is told once when it is over.
class UniqueAttackBase : public engine::Component {
public:
    // While this attack runs, the boss's contact damage is the attack's own (GetOverrideDamage).
    void SetOverrideTouchDamage(bool overrideTouchDamage) { overrideTouchDamage_ = overrideTouchDamage; }
    bool OverrideTouchDamage() const { return overrideTouchDamage_; }

    virtual UniqueAttackType GetAttackType() const = 0;
    virtual bool CanStartAttack(UniqueAttackType uniqueAttackType) = 0;
    // Runs the attack; `completeCallback` is called once, when it is over.
    virtual void StartAttack(UniqueAttackType uniqueAttackType, std::function<void()> completeCallback) = 0;
    virtual void ForceBreakAttack() = 0;
    // The contact damage while the attack runs.
    virtual float GetOverrideDamage() const { return 0.0f; }

private:
    bool overrideTouchDamage_ = false;
};

} // namespace vexium
