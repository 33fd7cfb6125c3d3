#pragma once

#include "core/channels/EventBossBar.h"
#include "core/events/MulticastEvent.h"
#include "core/types/EnemyType.h"
#include "core/types/KilledEnemyType.h"
#include "enemies/EffectType.h"
#include "enemies/effects/DamageableContinuousEffectsControl.h"
#include "enemies/shared/Damageable.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexium {

struct EnemyConfig;
class BossDeathAnimationHandler;
class EnemyController;
class EnemyEffectsControl;
class EnemyMovementController;
class EnemyStatsController;
class ProjectileController;

// An enemy's damage intake, on the object of its hit box (a child of the enemy's root): health for
// this life, the contact attack's recharge, hits from hero bullets and from weapons, powers and
// effects, floating damage texts, the elite and boss health bars, and the death, which is announced
// on the death channel, then on the enemy's own died event, then on the event bus, before the
// enemy goes back to its pool.
class EnemyDamageable : public Damageable, public ICreatureInitialize {
public:
    // Seconds between checks of whether the hero is within reach.
    static constexpr float AttackCheckDelay = 0.3f;
    // The body animator's walking flag, cleared while the enemy attacks.
    static constexpr int IsWalking = engine::Animator::StringToHash("isWalking");
    // Seconds between two ticks of the poison.
    static constexpr float ToxicVenomTickSeconds = 0.5f;

    // Template set-up. The animator and the elite bar may be absent.
    void SetParts(EnemyStatsController* enemyStats, EnemyController* enemyController,
                  engine::Animator* animator, engine::CircleCollider2D* damageableCollider,
                  engine::GameObject* eliteHpBar);
    void SetBossBarChannel(std::shared_ptr<EventBossBar> bossBarEvent) {
        bossBarEvent_ = std::move(bossBarEvent);
    }
    void SetUnavailableToKillByEvents(bool unavailable) { unavailableToKillByEvents_ = unavailable; }
    // The enemy's status effects (live from the start of each initialisation) and its movement,
    // which knock-backs and wall contacts reach; either may be absent.
    void SetEffectsAndMovement(EnemyEffectsControl* effectsControl, EnemyMovementController* enemyMovement);
    EnemyEffectsControl* EffectsControl() const { return effectsControl_.Get(); }
    // A boss or mini-boss with a death sequence hands its death to it; any other dies at once.
    void SetBossDeath(BossDeathAnimationHandler* bossDeath);

    // The spawn entry and the last-boss flag of this life; the pool gives them before the
    // initialisation.
    void SetInformation(std::shared_ptr<const EnemyConfig> enemyConfig, bool isLastBoss);
    const std::shared_ptr<const EnemyConfig>& EnemyConfigOfLife() const { return enemyConfig_; }
    // Killing this enemy wins the location.
    bool IsLastBoss() const { return isLastBoss_; }
    // Protected from the kills of game events (the hero's revive blast).
    bool UnavailableToKillByEvents() const override { return unavailableToKillByEvents_; }
    // The controller's kind, or Undefined without a controller.
    EnemyType AttachedEnemyType() const;
    EnemyController* AttachedEnemyController() const { return enemyController_.Get(); }

    // A new life: health and contact damage from the fresh stats (raised in Treasure Hunter runs),
    // bars full, the contact attack recharging, the timed checks started.
    void InitializeOnEnable() override;

    // Damage from weapons and powers, not critical.
    void TakeOuterDamage(int dmg, std::string_view effect, WorldTextType wtp) override;
    // Damage from a melee strike that may knock the enemy back.
    void TakeOuterDamage(int dmg, bool isCrit, bool isKnockBack, std::string_view effect,
                         WorldTextType wtp) override;
    // A share of the maximum health (0.1 is a tenth), truncated.
    void TakeOuterMaxHpPercentDamage(float damagePercent, WorldTextType wtp);
    // The one damage intake. Ignored once dead; refused with "Invincible" while invincible. A
    // negative amount heals without a text, up to the maximum health.
    virtual void GetDamage(int dmg, bool isCriticalDamage, std::string_view effect, WorldTextType wtp);
    // A hit no health survives: no damage number, the health to its minimum and the death; an
    // invincible enemy still shows "Invincible" and lives.
    void GetLethalDamage(std::string_view effect, WorldTextType wtp);
    // Dies at once, whatever the health; nothing on an enemy already dead.
    void ApplyDeath() override;
    // Heals by a percentage of the maximum health, up to that maximum; nothing once dead.
    void GainHealth(int percentage);

    // The hero took this enemy's contact damage: the attack recharges.
    void ApplyMadeTriggerAttack() override;
    void ChangeAttackState(bool isAttacking) { SetIsAttacking(isAttacking); }
    void IgnoreDamage(bool e) { isInvincible_ = e; }
    bool IsInvincible() const { return isInvincible_; }

    // Whether the damage intake drives the body animator's walking flag.
    virtual bool UseDefaultAnimatorValues() const { return true; }

    // Raised on every hit by a hero bullet, clone bullets included.
    MulticastEvent<> OnGotProjectileDamage;

    // The status effects' damage: the burn's per-tick damage, and the reactions to the burn, the
    // one-time hit (a headshot's is lethal) and the poison, heard for each life.
    const DamageableContinuousEffectsControl& ContinuousEffectsControl() const {
        return continuousEffectsControl_;
    }
    void HandleFlamingEffect(bool activated, float value, EffectType effectType);
    void HandleOneTimeDamageEffect(bool activated, float value, EffectType effectType);
    void HandleToxicDamageEffect(bool activated, float value, EffectType effectType);
    bool IsPoisoned() const { return IsRoutineRunning(toxicVenomRoutine_); }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    // Tells the enemy's machine, which follows the attacking flag.
    void OnAttackingChanged() override;

    bool Initialized() const { return initialized_; }

private:
    void OnProjectileContact(ProjectileController& projectile);
    // Knocks the enemy back unless it is a boss or a mini-boss or cannot move.
    void KnockBack();
    void HandleEnemyDeath();
    void HandleDeath(KilledEnemyType killedEnemyType);
    // The bars, the death reason and the death after the health changed by a hit.
    void AfterHit(std::string_view effect);
    void SubscribeEffectReactions();
    void UnsubscribeEffectReactions();
    // Every 0.2 s while a burn is in force, else every second: the burn's damage.
    engine::Routine ContinuousDamageRoutine();
    // Deals a due tick of continuous damage; the wait until the next look.
    float ContinuousDamageTick();
    // Every 0.5 s while poisoned and alive: the venom hurts the enemies round this one.
    engine::Routine ToxicVenomRoutine();
    KilledEnemyType ClassifyKill() const;
    // The attack recharges; the body's scale comes back after a life that changed it.
    void ToDefaultState();
    engine::Routine AttackRoutine();
    // Every AttackCheckDelay seconds: is the hero within the reach of its contact circle and this hit box?
    engine::Routine CheckAttackAvailableRoutine();
    void RaiseWorldText(std::string value, WorldTextType type) const;
    void RaiseBossBar(float current, float maximum) const;
    void UpdateEliteBar() const;
    int StatsMaxHP() const;
    engine::Vector2 TextPosition() const;

    engine::Ref<EnemyStatsController> enemyStats_;
    engine::Ref<EnemyController> enemyController_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::CircleCollider2D> damageableCollider_;
    engine::Ref<engine::GameObject> eliteHpBar_;
    engine::Ref<EnemyEffectsControl> effectsControl_;
    engine::Ref<EnemyMovementController> enemyMovement_;
    // The effects control this life's reactions are subscribed to.
    engine::Ref<EnemyEffectsControl> subscribedEffects_;
    DamageableContinuousEffectsControl continuousEffectsControl_;
    engine::RoutineHandle continuousDamageRoutine_;
    engine::RoutineHandle toxicVenomRoutine_;
    std::shared_ptr<EventBossBar> bossBarEvent_;
    engine::Ref<BossDeathAnimationHandler> bossDeath_;
    bool unavailableToKillByEvents_ = false;
    bool bindedAnimator_ = false;
    engine::Vector3 enemyScale_ = engine::Vector3::One();
    engine::RoutineHandle attackRoutine_;
    engine::RoutineHandle checkAttackAvailableRoutine_;
    bool attackReset_ = true;
    bool initialized_ = false;
    bool isInvincible_ = false;
    std::shared_ptr<const EnemyConfig> enemyConfig_;
    bool isLastBoss_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
