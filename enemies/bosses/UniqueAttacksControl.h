#pragma once

#include "enemies/bosses/AttackRangeType.h"
#include "enemies/bosses/UniqueAttackType.h"
#include "enemies/bosses/UniqueAttacksContainerSo.h"
#include "enemies/bosses/UniqueAttacksSettingsSo.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <map>
#include <memory>
#include <optional>
#include <set>

namespace vexium {

// Keeps a boss's unique attacks apart in time: each attack cools down for its own random time,
// counted down in ticks while no attack runs; an attack whose cooldown is over is ready until it
// has run, and a finished attack cools down afresh. The boss's attack control asks for a ready
// attack of the hero's range class, marks it running, and reports its end.
class UniqueAttacksControl : public engine::Component {
public:
    // Template set-up.
    void SetUniqueAttacksSettings(std::shared_ptr<const UniqueAttacksSettingsSo> settings) {
        uniqueAttacksSettings_ = std::move(settings);
    }

    // The first call keeps the boss's attacks; later calls change nothing.
    void InitializeUniqueAttacks(std::shared_ptr<const UniqueAttacksContainerSo> uniqueAttackStats);
    // Draws every attack's cooldown and starts the count-down. Nothing before the initialisation or
    // while the count-down already runs.
    void EnableUniqueAttacks();
    // A ready attack of exactly this range class, each with the same chance; None when there is
    // none or before the initialisation.
    UniqueAttackType GetRandomReadyAttack(AttackRangeType attackRangeType);
    // Marks the attack running; None only logs a warning.
    void StartAttack(UniqueAttackType uniqueAttackType);
    // The running attack is over: no longer ready, and cooling down afresh. Any other type is
    // ignored.
    void FinishAttack(UniqueAttackType uniqueAttackType);
    bool HasActiveAttack() const { return activeAttack_ != UniqueAttackType::None; }
    // Stops the count-down and forgets every cooldown, ready attack and running attack; the
    // initialisation stays.
    void ToDefaultState();

    bool Initialized() const { return initialized_; }
    bool UniqueAttacksEnabled() const { return uniqueAttacksEnabled_; }
    UniqueAttackType ActiveAttack() const { return activeAttack_; }
    const std::set<UniqueAttackType>& ReadyAttacks() const { return readyAttacks_; }
    // The cooldown left of an attack; none for an attack the control does not count.
    std::optional<float> RemainingCooldown(UniqueAttackType uniqueAttackType) const;
    // +infinity for a type the boss does not have: it never becomes ready.
    float GetAttackRandomCooldown(UniqueAttackType uniqueAttackType);
    float AttacksCheckDelay() const;

protected:
    void OnDisable() override;

private:
    engine::Routine UniqueAttackCountRoutine();

    std::shared_ptr<const UniqueAttacksSettingsSo> uniqueAttacksSettings_;
    std::shared_ptr<const UniqueAttacksContainerSo> uniqueAttacksContainer_;
    std::map<UniqueAttackType, float> cooldownAttacksDict_;
    std::set<UniqueAttackType> readyAttacks_;
    engine::RoutineHandle uniqueAttackCountRoutine_;
    UniqueAttackType activeAttack_ = UniqueAttackType::None;
    bool uniqueAttacksEnabled_ = false;
    bool initialized_ = false;
};

} // namespace vexium
