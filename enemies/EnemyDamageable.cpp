/*
 * Funnels bullet contacts, weapon hits, burn ticks and one-time effects into GetDamage or
 * GetLethalDamage, which change the health and pass on to AfterHit for the bars, the death reason
 * and, at zero health, the death. InitializeOnEnable opens each life: it takes health and damage
 * from the stats, subscribes to the status effects and starts the timed routines, and OnDisable
 * undoes the subscriptions and routines. Beside this, one routine recharges the contact attack
 * while another polls the distance to the hero and sets the attacking flag that the movement and
 * the state machine follow.
 */
#include "enemies/EnemyDamageable.h"

#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"
#include "enemies/DamageTags.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyStatsController.h"
#include "enemies/EnemyStatsFormulas.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/effects/EnemyEffectsControl.h"
#include "enemies/events/ApplyToxicVenomEffectEvent.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/events/HeroProjectileDealtDamageEvent.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/shared/GotProjectileDamageEvent.h"
#include "engine/physics/Collider2D.h"
#include "flow/run/GameMode.h"
#include "flow/run/RunLifecycle.h"
#include "hero/HeroController.h"
#include "hero/HeroDamageable.h"
#include "weapons/ProjectileController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vexium {

namespace {

// An effect's damage in whole numbers, truncated; what no int holds is held at its ends.
int EffectDamage(float value) {
    // Converting a NaN or an out-of-range float to int is undefined in C++, so these cases are
    // settled before the cast.
    if (std::isnan(value)) {
        return 0;
    }
    // As a float the largest int rounds up to 2147483648, which is why the test below uses >= and
    // not >. The next lower float, 2147483520, still fits an int.
    constexpr float kIntTop = static_cast<float>(std::numeric_limits<int>::max());
    constexpr float kIntBottom = static_cast<float>(std::numeric_limits<int>::min());
    if (value >= kIntTop) {
        return std::numeric_limits<int>::max();
    }
    if (value <= kIntBottom) {
        return std::numeric_limits<int>::min();
    }
    // The cast drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
    return static_cast<int>(value);
}

} // namespace

void EnemyDamageable::SetParts(EnemyStatsController* enemyStats, EnemyController* enemyController,
                               engine::Animator* animator, engine::CircleCollider2D* damageableCollider,
                               engine::GameObject* eliteHpBar) {
    enemyStats_.Reset(enemyStats);
    enemyController_.Reset(enemyController);
    animator_.Reset(animator);
    damageableCollider_.Reset(damageableCollider);
    eliteHpBar_.Reset(eliteHpBar);
}

void EnemyDamageable::SetEffectsAndMovement(EnemyEffectsControl* effectsControl,
                                            EnemyMovementController* enemyMovement) {
    effectsControl_.Reset(effectsControl);
    enemyMovement_.Reset(enemyMovement);
}

void EnemyDamageable::SetBossDeath(BossDeathAnimationHandler* bossDeath) {
    bossDeath_.Reset(bossDeath);
}

void EnemyDamageable::SetInformation(std::shared_ptr<const EnemyConfig> enemyConfig, bool isLastBoss) {
    enemyConfig_ = std::move(enemyConfig);
    isLastBoss_ = isLastBoss;
}

EnemyType EnemyDamageable::AttachedEnemyType() const {
    const EnemyController* const controller = enemyController_.Get();
    return controller != nullptr ? controller->AttachedEnemyType() : EnemyType::Undefined;
}

void EnemyDamageable::InitializeOnEnable() {
    // The effects control has to be initialised before SubscribeEffectReactions, which leaves
    // without subscribing when the control is not ready.
    if (EnemyEffectsControl* const effects = effectsControl_.Get()) {
        const EnemyController* const controller = enemyController_.Get();
        effects->Initialize(*this, controller != nullptr ? controller->VisualPartsContainer() : nullptr);
    }
    continuousEffectsControl_.InitializeEffectsControl();
    SubscribeEffectReactions();
    SetIsAttacking(false);
    SetHasBeenFrozen(false);

    const EnemyStatsController* const stats = enemyStats_.Get();
    const int maxHp = stats != nullptr ? stats->MaxHP() : 0;
    const int statsDamage = stats != nullptr ? stats->Damage() : 0;
    int health = maxHp;
    damage_ = statsDamage;
    if (RunLifecycle::Current().gameMode == GameMode::TreasureHunter) {
        const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
        const int level = locations != nullptr ? locations->GetTreasureHunterLevel() : 0;
        health = EnemyStatsFormulas::TreasureHunterScaled(maxHp, level);
        damage_ = EnemyStatsFormulas::TreasureHunterScaled(statsDamage, level);
    }
    HP().Reset(health, health, 0, false);

    ToDefaultState();
    if (IsElite()) {
        if (engine::GameObject* const bar = eliteHpBar_.Get()) {
            bar->GetTransform().SetLocalScale(engine::Vector3::One());
        }
    }
    if (BossMiniBossEnemy()) {
        // The bar shows the kind's health, also where a Treasure Hunter run raised it.
        RaiseBossBar(static_cast<float>(maxHp), static_cast<float>(maxHp));
    }
    // Set before the routines start, since the loop in CheckAttackAvailableRoutine ends as soon as
    // it finds this flag false.
    initialized_ = true;
    attackRoutine_ = StartRoutine(AttackRoutine());
    checkAttackAvailableRoutine_ = StartRoutine(CheckAttackAvailableRoutine());
    // This routine loops without an end of its own, so initialising twice without a disable in
    // between would otherwise leave two loops dealing the burn's damage.
    StopRoutine(continuousDamageRoutine_);
    continuousDamageRoutine_ = StartRoutine(ContinuousDamageRoutine());

    if (engine::Animator* const animator = animator_.Get()) {
        // The scale is read once, at the first initialisation. Reading it again in a later life
        // could take over a scale that an animation had changed, and ToDefaultState would then
        // restore the wrong size.
        if (!bindedAnimator_) {
            enemyScale_ = animator->GetTransform().LocalScale();
            bindedAnimator_ = true;
        }
        animator->Rebind();
        animator->Update(0.0f);
    }
}

void EnemyDamageable::ToDefaultState() {
    attackReset_ = true;
    canAttack_ = false;
    if (initialized_ && bindedAnimator_) {
        if (engine::Animator* const animator = animator_.Get()) {
            animator->GetTransform().SetLocalScale(enemyScale_);
        }
    }
}

// One recharge of the contact attack. It runs only while the attack recharges (from each life's
// start and from each hit the hero took), so a crowd of ready enemies waits on nothing.
engine::Routine EnemyDamageable::AttackRoutine() {
    // The attack speed is read when a recharge starts, so a change to the stats counts from the
    // next recharge and not for the one already waiting.
    const EnemyStatsController* const stats = enemyStats_.Get();
    co_await engine::WaitForSeconds(stats != nullptr ? stats->AttackSpeed() : 0.0f);
    attackReset_ = false;
    canAttack_ = true;
}

engine::Routine EnemyDamageable::CheckAttackAvailableRoutine() {
    const RunContext* const run = run_.get();
    const engine::Ref<HeroController> hero = run != nullptr ? run->hero.Get() : nullptr;
    const HeroDamageable* const heroDamageable = hero ? hero->AttachedHeroDamageable() : nullptr;
    if (heroDamageable == nullptr) {
        // No hero in this life's run: nothing is ever within reach.
        co_return;
    }
    const engine::CircleCollider2D* const ownCollider = damageableCollider_.Get();
    // Worked out once per life, so a collider resized later does not change the reach. With a hero
    // range of 1.0 and an own radius of 0.5 the reach is 1.5: at a distance of 1.4 or exactly 1.5
    // the enemy attacks, at 1.6 it walks.
    const float range =
        heroDamageable->DamageableRange() + (ownCollider != nullptr ? ownCollider->Radius() : 0.0f);
    while (initialized_) {
        co_await engine::WaitForSeconds(AttackCheckDelay);
        // Fetched again after each wait, because the hero may be gone and this enemy may have been
        // disabled during the 0.3 s.
        const HeroController* const target = hero.Get();
        if (!initialized_ || target == nullptr) {
            break;
        }
        const engine::Vector3 heroPosition = target->GetTransform().Position();
        const engine::Vector3 ownPosition = GetTransform().Position();
        // Measured in the plane only, so a difference in z between the two objects does not put
        // the hero out of reach.
        const float distance = engine::Vector2::Distance(heroPosition.XY(), ownPosition.XY());
        SetIsAttacking(range >= distance);
        if (UseDefaultAnimatorValues()) {
            if (engine::Animator* const animator = animator_.Get()) {
                animator->SetBool(IsWalking, !IsAttacking());
            }
        }
    }
}

void EnemyDamageable::ApplyMadeTriggerAttack() {
    attackReset_ = true;
    canAttack_ = false;
    // The recharge starts in the physics step of the hit, as a routine looking after every step
    // would start it.
    if (initialized_ && !IsRoutineRunning(attackRoutine_)) {
        // Reached only when no recharge is under way: a second hit during a recharge neither
        // restarts the timer nor adds another.
        attackRoutine_ = StartRoutine(AttackRoutine());
    }
}

void EnemyDamageable::TakeOuterDamage(int dmg, std::string_view effect, WorldTextType wtp) {
    GetDamage(dmg, false, effect, wtp);
}

void EnemyDamageable::TakeOuterDamage(int dmg, bool isCrit, bool isKnockBack, std::string_view effect,
                                      WorldTextType wtp) {
    // The push comes before the damage, because a lethal GetDamage can send the enemy back to its
    // pool. It does not depend on the damage being accepted, so an invincible enemy is knocked
    // back too.
    if (isKnockBack) {
        KnockBack();
    }
    GetDamage(dmg, isCrit, effect, wtp);
}

void EnemyDamageable::KnockBack() {
    if (BossMiniBossEnemy()) {
        return;
    }
    if (EnemyMovementController* const movement = enemyMovement_.Get()) {
        movement->TriggerKnockBack();
    }
}

void EnemyDamageable::TakeOuterMaxHpPercentDamage(float damagePercent, WorldTextType wtp) {
    // With a maximum of 255 and a share of 0.1 the product 25.5 becomes 25. With a maximum of 9 it
    // becomes 0, which GetDamage still handles as a hit, text included.
    GetDamage(static_cast<int>(static_cast<float>(StatsMaxHP()) * damagePercent), false, "", wtp);
}

void EnemyDamageable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(ColliderTags::Obstacle) || other.CompareTag(ColliderTags::ShootRange) ||
        other.CompareTag(ColliderTags::LevelBorders) || other.CompareTag(ColliderTags::SoftObstacle)) {
        // Only ranged movement turns away from these contacts. For other enemies the contact ends
        // here with no effect, and it does not go on to the projectile check.
        EnemyMovementController* const movement = enemyMovement_.Get();
        if (movement != nullptr && movement->IsRangedController()) {
            // Away from a wall's nearest point, so a long wall turns the enemy back rather than along
            // it; away from the middle of a range.
            const engine::Vector3 own = GetTransform().Position();
            const engine::Vector2 touched =
                other.IsTrigger()
                    ? engine::Vector2{other.GetTransform().Position().x, other.GetTransform().Position().y}
                    : other.ClosestPoint({own.x, own.y});
            movement->TriggerWander({touched.x, touched.y, 0.0f});
        }
        return;
    }
    if (!other.CompareTag(ColliderTags::Projectile)) {
        return;
    }
    if (ProjectileController* const projectile = other.GetGameObject().GetComponent<ProjectileController>()) {
        OnProjectileContact(*projectile);
    }
}

void EnemyDamageable::OnProjectileContact(ProjectileController& projectile) {
    // The bullet settles this hit first, whichever side of the contact is told first.
    projectile.ResolveHit(GetGameObject());
    if (projectile.IsKnockBack()) {
        KnockBack();
    }
    // The amount is copied before the listeners below run, while the critical flag is read after
    // them. A listener that changes the bullet's damage therefore leaves this hit's amount as it
    // was.
    const bool fakeBullet = projectile.FakeBullet();
    const int dmg = projectile.Dmg();
    // Clone bullets skip the two bus events but still raise OnGotProjectileDamage and deal their
    // damage. The events go out before GetDamage, so their listeners see the health as it was
    // before this hit.
    if (!projectile.IsCloneBullet()) {
        PubSubService::Publish(GotProjectileDamageEvent(*this));
        PubSubService::Publish(HeroProjectileDealtDamageEvent(projectile, *this));
    }
    OnGotProjectileDamage.Invoke();
    const bool crit = projectile.IsDamageCrit();
    GetDamage(dmg, crit, fakeBullet ? DamageTags::FakeBullet : std::string_view(), WorldTextType::EnemyHit);
}

void EnemyDamageable::GetDamage(int dmg, bool isCriticalDamage, std::string_view effect, WorldTextType wtp) {
    if (isDead_) {
        return;
    }
    if (isInvincible_) {
        RaiseWorldText("Invincible", wtp);
        return;
    }
    if (dmg >= 0) {
        RaiseWorldText("-" + std::to_string(dmg), isCriticalDamage ? WorldTextType::EnemyCrit : wtp);
        HP() -= dmg;
    } else {
        // A negative amount heals, but never past the maximum health (nor lowers a health that a
        // heal already took above it).
        const int healed = HP().Value() - dmg;
        // With 80 of 100 health and a dmg of -30, healed is 110 and the limit is 100, so the
        // health ends at 100. With 120 of 100, healed is 150 but the limit is 120, so the health
        // stays at 120.
        HP().SetValue(std::min(healed, std::max(HP().MaxValue(), HP().Value())));
    }
    // Heals come through here as well, so the bars follow a rise in health as they follow a loss.
    AfterHit(effect);
}

void EnemyDamageable::GetLethalDamage(std::string_view effect, WorldTextType wtp) {
    if (isDead_) {
        return;
    }
    if (isInvincible_) {
        RaiseWorldText("Invincible", wtp);
        return;
    }
    // AfterHit starts the death at zero health or below, so this relies on the minimum being no
    // higher than zero.
    HP().SetValue(HP().MinValue());
    AfterHit(effect);
}

void EnemyDamageable::AfterHit(std::string_view effect) {
    if (IsElite()) {
        UpdateEliteBar();
    }
    if (BossMiniBossEnemy()) {
        RaiseBossBar(static_cast<float>(HP().Value()), static_cast<float>(StatsMaxHP()));
    }
    // Settled before the death check, because HandleEnemyDeath hands this reason on to the death
    // channel or the boss sequence and to the event bus.
    SetEnemyDeathReasonType(DamageTags::DeathReasonAfterHit(effect, GetEnemyDeathReasonType()));
    if (HP().Value() <= 0) {
        HandleEnemyDeath();
    }
}

void EnemyDamageable::ApplyDeath() {
    HandleEnemyDeath();
}

KilledEnemyType EnemyDamageable::ClassifyKill() const {
    // The order of the tests decides overlapping cases: a boss that shoots counts as Boss, and an
    // elite that shoots counts as Elite. Only a plain enemy is sorted by its damage type.
    if (BossMiniBossEnemy()) {
        return KilledEnemyType::Boss;
    }
    if (IsElite()) {
        return KilledEnemyType::Elite;
    }
    if (DamageType() == EnemyDamageType::Ranged || DamageType() == EnemyDamageType::RangedAoe) {
        return KilledEnemyType::Ranged;
    }
    return KilledEnemyType::Simple;
}

void EnemyDamageable::HandleEnemyDeath() {
    // A second death in one life (a mass kill reaching an enemy that has just died) would announce
    // it again to the listeners that count kills.
    if (isDead_) {
        return;
    }
    const KilledEnemyType killedEnemyType = ClassifyKill();
    BossDeathAnimationHandler* const bossDeath = bossDeath_.Get();
    if (BossMiniBossEnemy() && bossDeath != nullptr) {
        // The sequence announces the death, releases the boss and publishes its end.
        isDead_ = true;
        RaiseDiedEvent(enemyConfig_);
        const EnemyStatsController* const stats = enemyStats_.Get();
        // Default stats fill in the poof and loot values when the enemy has no stats controller,
        // so its death is still announced.
        const EnemyStatsSO defaults;
        bossDeath->StartDeathAnimation(
            EnemyDiedChannel(), stats != nullptr ? stats->DeathType() : defaults.deathType, killedEnemyType,
            enemyController_, stats != nullptr ? stats->PoofSize() : defaults.poofSize,
            GetEnemyDeathReasonType(), HasBeenFrozen(),
            stats != nullptr ? stats->ExperienceLootType() : defaults.experienceLootType);
        // The boss stays out while its sequence plays. Falling through would announce the death a
        // second time and return the boss to its pool at once. A boss without a sequence takes the
        // ordinary path below.
        return;
    }
    HandleDeath(killedEnemyType);
    PubSubService::Publish(EnemyDiedEvent(*this, GetEnemyDeathReasonType()));
    // The return comes last: the pool deactivates the enemy, and OnDisable then drops its
    // subscriptions and routines. The listeners above thus still meet the enemy as it was when it
    // died.
    if (EnemyController* const controller = enemyController_.Get()) {
        controller->ReturnEnemyToPool();
    }
}

void EnemyDamageable::HandleDeath(KilledEnemyType killedEnemyType) {
    // Marked before anyone is told, so a listener that answers the death by damaging or killing
    // this enemy again is turned away by the isDead_ checks.
    isDead_ = true;
    if (EventEnemyDied* const channel = EnemyDiedChannel().get()) {
        const EnemyStatsController* const stats = enemyStats_.Get();
        const EnemyStatsSO defaults;
        channel->RaiseEvent(enemyController_, stats != nullptr ? stats->DeathType() : defaults.deathType,
                            stats != nullptr ? stats->PoofSize() : defaults.poofSize, killedEnemyType,
                            GetEnemyDeathReasonType(),
                            stats != nullptr ? stats->ExperienceLootType() : defaults.experienceLootType,
                            HasBeenFrozen());
    }
    RaiseDiedEvent(enemyConfig_);
    HideSpotlight();
}

void EnemyDamageable::GainHealth(int percentage) {
    // A dead enemy waits in its pool for its next life; healing it would only show a text.
    if (isDead_) {
        return;
    }
    // Multiplying first keeps small percentages alive in whole numbers: 5 percent of 250 is 1250 /
    // 100 = 12, while 5 / 100 alone would already be 0. The product has to fit an int.
    const int amount = percentage * StatsMaxHP() / 100;
    HP() += amount;
    if (HP().Value() > HP().MaxValue()) {
        HP().SetValue(HP().MaxValue());
    }
    // The text shows the computed amount, not the health really gained: at 95 of 100, a heal of 10
    // percent shows +10 while the health rises by 5.
    RaiseWorldText("+" + std::to_string(amount), WorldTextType::EnemyHeal);
}

void EnemyDamageable::SubscribeEffectReactions() {
    EnemyEffectsControl* const effects = effectsControl_.Get();
    if (effects == nullptr || !effects->Initialized()) {
        return;
    }
    effects->SubscribeAction(EffectInfluenceType::ContinuousFlaming, this,
                             &EnemyDamageable::HandleFlamingEffect);
    effects->SubscribeAction(EffectInfluenceType::OneTimeDamage, this,
                             &EnemyDamageable::HandleOneTimeDamageEffect);
    effects->SubscribeAction(EffectInfluenceType::AoeToxic, this, &EnemyDamageable::HandleToxicDamageEffect);
    // Remembered separately from effectsControl_, so that the unsubscription reaches the control
    // that was subscribed to, even if SetEffectsAndMovement has put another in its place since.
    subscribedEffects_.Reset(effects);
}

void EnemyDamageable::UnsubscribeEffectReactions() {
    EnemyEffectsControl* const effects = subscribedEffects_.Get();
    // Forgotten before the work is done, so a second call finds nothing and returns.
    subscribedEffects_.Reset();
    if (effects == nullptr) {
        return;
    }
    effects->UnsubscribeAction(EffectInfluenceType::ContinuousFlaming, this,
                               &EnemyDamageable::HandleFlamingEffect);
    effects->UnsubscribeAction(EffectInfluenceType::OneTimeDamage, this,
                               &EnemyDamageable::HandleOneTimeDamageEffect);
    effects->UnsubscribeAction(EffectInfluenceType::AoeToxic, this,
                               &EnemyDamageable::HandleToxicDamageEffect);
}

void EnemyDamageable::HandleFlamingEffect(bool activated, float value, EffectType /*effectType*/) {
    // The reason is set only when the burn starts, so a burn that runs out does not replace a
    // reason set in the meantime. The end is still passed on below, to let the continuous damage
    // follow it.
    if (activated) {
        SetEnemyDeathReasonType(EnemyDeathReasonType::FireDamage);
    }
    continuousEffectsControl_.HandleContinuousDamageEvent(EffectInfluenceType::ContinuousFlaming, activated,
                                                          value, WorldTextType::Burn);
}

void EnemyDamageable::HandleOneTimeDamageEffect(bool activated, float value, EffectType /*effectType*/) {
    if (!activated) {
        return;
    }
    // A headshot sends +infinity, which no whole number holds: that hit is lethal.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) {
        GetLethalDamage("", WorldTextType::EnemyHit);
        return;
    }
    GetDamage(EffectDamage(value), false, "", WorldTextType::EnemyHit);
}

void EnemyDamageable::HandleToxicDamageEffect(bool activated, float /*value*/, EffectType /*effectType*/) {
    SetEnemyDeathReasonType(EnemyDeathReasonType::ToxicVenom);
    if (activated) {
        // Poison applied again while it is active keeps the running routine. Restarting it each
        // time would begin the half-second wait anew, and quick refreshes could hold off the next
        // tick for as long as they lasted.
        if (!IsRoutineRunning(toxicVenomRoutine_)) {
            toxicVenomRoutine_ = StartRoutine(ToxicVenomRoutine());
        }
        return;
    }
    StopRoutine(toxicVenomRoutine_);
    toxicVenomRoutine_ = {};
}

engine::Routine EnemyDamageable::ContinuousDamageRoutine() {
    // Every enemy runs this all its life: the tick's work stays out of the routine so its frame,
    // which the enemy holds the whole time, keeps only the wait.
    while (true) {
        // The tick runs first and returns the length of the wait that follows it, so the pace is
        // chosen afresh on each pass.
        co_await engine::WaitForSeconds(ContinuousDamageTick());
    }
}

float EnemyDamageable::ContinuousDamageTick() {
    const float damage = continuousEffectsControl_.ContinuousDamageValue();
    if (damage <= 0.0f) {
        // With no burn the next look is a second away, so a burn that starts just after this one
        // can take up to a second to deal its first damage.
        return 1.0f;
    }
    // This hit can end the enemy's life, and the OnDisable that follows its release stops the very
    // routine this tick is called from. Code added after this line must not count on a living
    // enemy.
    GetDamage(EffectDamage(damage), false, "", continuousEffectsControl_.ContinuousDamageTextType());
    return DamageableContinuousEffectsControl::DamageDelay;
}

engine::Routine EnemyDamageable::ToxicVenomRoutine() {
    while (!IsDead()) {
        co_await engine::WaitForSeconds(ToxicVenomTickSeconds);
        // Checked again because the enemy may have died during the wait. A boss playing its death
        // sequence is dead but not yet released, so OnDisable has not necessarily stopped this
        // routine.
        if (IsDead()) {
            break;
        }
        PubSubService::Publish(ApplyToxicVenomEffectEvent(*this));
    }
}

void EnemyDamageable::OnAttackingChanged() {
    if (EnemyMovementController* const movement = enemyMovement_.Get()) {
        movement->DamageableAttackingChanged(IsAttacking());
    }
    if (EnemyController* const controller = enemyController_.Get()) {
        controller->AttackingChanged();
    }
}

void EnemyDamageable::OnDisable() {
    UnsubscribeEffectReactions();
    StopRoutine(continuousDamageRoutine_);
    continuousDamageRoutine_ = {};
    StopRoutine(toxicVenomRoutine_);
    toxicVenomRoutine_ = {};
    // Runs while initialized_ is still true. With the flag cleared first, ToDefaultState would
    // skip putting the body's scale back.
    ToDefaultState();
    // From here until the next initialisation ApplyMadeTriggerAttack starts no recharge.
    initialized_ = false;
    StopRoutine(attackRoutine_);
    attackRoutine_ = {};
    StopRoutine(checkAttackAvailableRoutine_);
    checkAttackAvailableRoutine_ = {};
}

void EnemyDamageable::RaiseWorldText(std::string value, WorldTextType type) const {
    if (EventWorldText* const channel = WorldTextChannel().get()) {
        channel->RaiseEvent(EventWorldTextConfig{TextPosition(), type, std::move(value)});
    }
}

void EnemyDamageable::RaiseBossBar(float current, float maximum) const {
    if (bossBarEvent_) {
        bossBarEvent_->RaiseEvent(BossBarConfig{current, maximum});
    }
}

void EnemyDamageable::UpdateEliteBar() const {
    engine::GameObject* const bar = eliteHpBar_.Get();
    if (bar == nullptr) {
        return;
    }
    const float maxHp = static_cast<float>(StatsMaxHP());
    const float hp = static_cast<float>(HP().Value());
    // A kind without health shows a full bar while alive rather than a bar of no number.
    const float ratio = maxHp > 0.0f ? hp / maxHp : (hp > 0.0f ? 1.0f : 0.0f);
    // At 30 of 120 health the bar's width is 0.25. The clamp matters at both ends: health raised
    // for a Treasure Hunter run can exceed the stats' maximum, as 150 of 100 would, and a bar must
    // not grow past its full width or turn negative after a heavy hit.
    bar->GetTransform().SetLocalScale(engine::Vector3{std::clamp(ratio, 0.0f, 1.0f), 1.0f, 1.0f});
}

int EnemyDamageable::StatsMaxHP() const {
    const EnemyStatsController* const stats = enemyStats_.Get();
    return stats != nullptr ? stats->MaxHP() : 0;
}

engine::Vector2 EnemyDamageable::TextPosition() const {
    const engine::Transform* const parent = GetTransform().Parent();
    // The texts appear at the parent's position when there is one, so an offset of the hit box
    // within the enemy does not shift them.
    const engine::Vector3 position = parent != nullptr ? parent->Position() : GetTransform().Position();
    return engine::Vector2{position.x, position.y};
}

} // namespace vexium
