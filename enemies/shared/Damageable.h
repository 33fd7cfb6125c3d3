#pragma once

#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "core/events/MulticastEvent.h"
#include "core/types/EnemyDeathReasonType.h"
#include "core/types/WorldTextType.h"
#include "core/values/IntValue.h"
#include "enemies/shared/EnemyDamageType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"

#include <memory>
#include <string_view>
#include <utility>

namespace vexium {

struct EnemyConfig;

// The base of everything the hero's weapons hit: health, the template's boss, mini-boss and elite
// flags (which decide boss bars, the killed-enemy class, knock-back immunity and immunity to mass
// kills), the contact attack the hero's side reads, and the target spotlight.
class Damageable : public engine::Component {
public:
    // Raised at death with the enemy's spawn entry (none for an enemy placed without one).
    using DiedEvent = MulticastEvent<std::shared_ptr<const EnemyConfig>>;

    Damageable() = default;

    // Template set-up.
    void SetTemplateFlags(bool isBoss, bool isMiniBoss, bool isElite) {
        isBoss_ = isBoss;
        isMiniBoss_ = isMiniBoss;
        isElite_ = isElite;
    }
    void SetDamageType(EnemyDamageType damageType) { damageType_ = damageType; }
    void SetSpotlightAnimator(engine::Animator* spotlightAnimator) {
        spotlightAnimator_.Reset(spotlightAnimator);
    }
    void SetEnemyDiedChannel(std::shared_ptr<EventEnemyDied> enemyDied) { enemyDied_ = std::move(enemyDied); }
    void SetEventWorldTextChannel(std::shared_ptr<EventWorldText> eventWorldText) {
        eventWorldText_ = std::move(eventWorldText);
    }

    // Damage from a weapon or a power; nothing in the base.
    virtual void TakeOuterDamage(int dmg, std::string_view effect, WorldTextType wtp);
    // The same from a strike that may be critical and may knock the enemy back; nothing in the base.
    virtual void TakeOuterDamage(int /*dmg*/, bool /*isCrit*/, bool /*isKnockBack*/,
                                 std::string_view /*effect*/, WorldTextType /*wtp*/) {}
    // Death at once, as the mass kills (a revive's sweep, a lucky case, a boss's death) deal it;
    // nothing in the base.
    virtual void ApplyDeath() {}
    // Protected from the kills of game events; never in the base.
    virtual bool UnavailableToKillByEvents() const { return false; }
    // The hero took the contact attack (Damage()); nothing in the base.
    virtual void ApplyMadeTriggerAttack() {}

    // Shows or hides the target spotlight; showing one already shown changes nothing, showing a
    // hidden one restarts its animation from the first frame.
    void ToggleSpotlight(bool e);
    // Both raise OnDiedEvent with the entry.
    void RaiseDieEvent(const std::shared_ptr<const EnemyConfig>& enemyConfig) {
        OnDiedEvent.Invoke(enemyConfig);
    }
    void RaiseDiedEvent(const std::shared_ptr<const EnemyConfig>& enemyConfig) {
        OnDiedEvent.Invoke(enemyConfig);
    }

    bool IsBoss() const { return isBoss_; }
    bool IsMiniBoss() const { return isMiniBoss_; }
    bool IsElite() const { return isElite_; }
    bool BossMiniBossEnemy() const { return isBoss_ || isMiniBoss_; }
    EnemyDamageType DamageType() const { return damageType_; }
    // The contact attack is ready; the hero takes Damage() and reports the hit.
    bool CanAttack() const { return canAttack_; }
    // Contact damage of this life.
    int Damage() const { return damage_; }
    bool IsDead() const { return isDead_; }
    // Counts the enemy's lives: a pooled enemy that died and came back keeps its object but not its
    // number, so a delayed strike can tell the life it was aimed at from the next one.
    unsigned LifeNumber() const { return lifeNumber_; }
    // The hero is within reach.
    bool IsAttacking() const { return isAttacking_; }
    void SetIsAttacking(bool isAttacking) {
        if (isAttacking != isAttacking_) {
            isAttacking_ = isAttacking;
            OnAttackingChanged();
        }
    }
    // A freeze has touched this enemy in this life.
    bool HasBeenFrozen() const { return hasBeenFrozen_; }
    void SetHasBeenFrozen(bool hasBeenFrozen) { hasBeenFrozen_ = hasBeenFrozen; }
    EnemyDeathReasonType GetEnemyDeathReasonType() const { return enemyDeathReasonType_; }
    void SetEnemyDeathReasonType(EnemyDeathReasonType reason) { enemyDeathReasonType_ = reason; }
    // Health: minimum 0, not clamped at its maximum.
    IntValue& HP() { return hp_; }
    const IntValue& HP() const { return hp_; }
    IntValue& PublicHP() { return hp_; }

    DiedEvent OnDiedEvent;

protected:
    // Every life starts alive, with the reason Simple and the spotlight hidden.
    void OnEnable() override;
    void ToDefaultState();
    // The attacking flag turned; what follows it hears of the turn here instead of asking.
    virtual void OnAttackingChanged() {}

    const std::shared_ptr<EventEnemyDied>& EnemyDiedChannel() const { return enemyDied_; }
    const std::shared_ptr<EventWorldText>& WorldTextChannel() const { return eventWorldText_; }
    void HideSpotlight();

    bool canAttack_ = false;
    int damage_ = 0;
    bool isDead_ = false;

private:
    unsigned lifeNumber_ = 0;
    bool isBoss_ = false;
    bool isMiniBoss_ = false;
    bool isElite_ = false;
    engine::Ref<engine::Animator> spotlightAnimator_;
    EnemyDamageType damageType_ = EnemyDamageType::Melee;
    std::shared_ptr<EventEnemyDied> enemyDied_;
    std::shared_ptr<EventWorldText> eventWorldText_;
    bool isAttacking_ = false;
    bool hasBeenFrozen_ = false;
    EnemyDeathReasonType enemyDeathReasonType_ = EnemyDeathReasonType::Simple;
    IntValue hp_{1, 0, 0, false};
};

} // namespace vexium
