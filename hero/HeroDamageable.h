#pragma once

#include "core/channels/EventCameraShake.h"
#include "core/channels/EventCameraShakeConfig.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventWorldText.h"
#include "core/types/WorldTextType.h"
#include "core/values/IntValue.h"
#include "enemies/shared/EnemyDamageType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "hero/AddShieldEvent.h"
#include "hero/HeroReviveEvent.h"
#include "hero/HeroStatsController.h"
#include "weapons/IOnAugmentIncrement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

class DamageAnimatorController;
class HeroMovementController;

// The hero's health and optional shield, and what every hit does to them. Contact hits (enemies,
// puddles, enemy projectiles, told apart by the touching collider's tag) pass a dodge roll, the
// attacker's readiness, the evolve perks against ranged and area damage, armour, the invincibility
// windows and the shield before the rest is taken from health; outer hits (boss attacks,
// explosions) skip the dodge and the perks. It regenerates health in game time, heals from hearts,
// takes the Shield augment's shield, reports the low-health state, dies once and revives with full
// health and a few seconds of invincibility.
//
// An enemy projectile is rolled once per contact: one that was dodged (or has hit) is not rolled
// again while it still touches the hero. The dodge roll of a touching enemy or puddle comes at every
// physics step, but "Dodge" shows only when the dodge kept off a hit that would have landed then.
class HeroDamageable : public engine::Component, public IOnAugmentIncrement {
public:
    static constexpr const char* IsDeadParameter = "isDead";
    // Seconds of game time the puddle gate stays closed after a puddle hit.
    static constexpr double PuddleGateSeconds = 0.02;

    HeroDamageable();

    // The run modifiers may have changed the maximum health: the missing health stays the same.
    void OnAugmentIncrement(AugmentType augmentType, int level) override;

    // Created once with the component (value 1, maximum 1) and changed in place, so holders keep it.
    IntValue& HP() { return hp_; }
    const IntValue& HP() const { return hp_; }
    // nullptr until the first shield is granted; every grant replaces it.
    IntValue* Shield() const { return shield_.get(); }
    bool IsDead() const { return isDead_; }

    // A non-contact hit: straight to the damage step (no dodge, no perk reductions).
    virtual void TakeOuterDamage(int dmg, std::string_view effect, WorldTextType wtp);
    // Radius of the contact collider: enemies within it (plus their own radius) attack.
    float DamageableRange() const;
    void ChangeOuterInvincible(bool activated) { isOuterInvincible_ = activated; }
    bool IsInvincible() const { return isInvincible_; }
    bool IsOuterInvincible() const { return isOuterInvincible_; }
    // What caused the last contact hit: "enemy", "boss", "elite" or "miniBoss".
    const std::string& DamagedBy() const { return damagedBy_; }

    // Template set-up.
    void SetParts(HeroStatsController& heroStats, HeroMovementController& movement,
                  engine::Animator* animator, engine::CircleCollider2D& damageableCollider);
    struct Channels {
        std::shared_ptr<EventGainHealth> gainHealthEvent;
        std::shared_ptr<EventWorldText> eventWorldText;
        std::shared_ptr<EventHaptic> hapticEvent;
        std::shared_ptr<EventCameraShake> cameraShake;
        EventCameraShakeConfig cameraShakeConfig;
    };
    void SetChannels(Channels channels) { channels_ = std::move(channels); }
    void SetDamageAnimator(DamageAnimatorController& damageAnimator);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // The raw hit of one contact, once the attacker was ready.
    struct ContactDamage {
        int damage = 0;
        EnemyDamageType type = EnemyDamageType::Melee;
    };

    void ContactHit(engine::Collider2D& col);
    bool ReadContact(engine::Collider2D& col, ContactDamage& hit);
    // Whether the touching attacker would have hurt the hero at this step (without touching it).
    bool CouldHurtNow(const engine::Collider2D& col) const;
    int ApplyPerkReductions(int damage, EnemyDamageType type) const;
    void TakeDamage(int enemyDamage);
    int ApplyShieldReduction(int damage);
    void HandlePlayerDead();
    void ResetHealthToFull();
    void PublishLowHP() const;
    void RaiseWorldText(std::string value, WorldTextType type) const;
    void ShakeCamera() const;
    void OnGainHealth(const void* sender, int amount);
    void OnAddShield(const AddShieldEvent& e);
    void OnHeroRevive();
    void StartRegeneration();
    engine::Routine RegenRoutine();
    engine::Routine AfterReviveRoutine(float seconds);
    engine::Routine PuddleGateRoutine();

    engine::Ref<HeroStatsController> heroStats_;
    engine::Ref<HeroMovementController> heroMovementController_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::CircleCollider2D> damageableCollider_;
    engine::Ref<DamageAnimatorController> damageAnimator_;
    Channels channels_;
    bool canTakePuddleDamage_ = true;
    bool isInvincible_ = false;
    bool isOuterInvincible_ = false;
    std::string damagedBy_ = "enemy";
    engine::RoutineHandle regenRoutine_;
    engine::RoutineHandle afterReviveRoutine_;
    IntValue hp_;
    std::unique_ptr<IntValue> shield_;
    bool isDead_ = false;
    // Enemy projectiles of contacts already rolled, until they stop touching the hero.
    std::vector<engine::Ref<engine::Collider2D>> rolledProjectiles_;
};

} // namespace vexium
