/*
 * Turns contacts and direct hits into health loss, and ties that health to shield, regeneration,
 * death and revive. A contact goes from OnTriggerStay2D through the dodge roll in ContactHit, then
 * ReadContact and ApplyPerkReductions, to TakeDamage, where direct hits join it. TakeDamage
 * applies armour, invincibility and shield in that order and reports the outcome through events
 * and channels. Its state flags are shared between the hit path, the event handlers and the
 * routines that wait on game time, so a change to one has to be followed through all three.
 */
#include "hero/HeroDamageable.h"

#include "core/events/HeroLowHPEvent.h"
#include "core/events/PubSubService.h"
#include "core/physics/ColliderTags.h"
#include "data/evolve/EvolveDataController.h"
#include "data/hub/DataController.h"
#include "enemies/shared/Damageable.h"
#include "enemies/shared/EnemyProjectileBase.h"
#include "enemies/shared/Puddle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/run/RunLifecycle.h"
#include "hero/ChangeShieldEvent.h"
#include "hero/DamageAnimatorController.h"
#include "hero/HeroGotEnemyMeleeDamageEvent.h"
#include "hero/HeroMovementController.h"
#include "hero/ShieldRemovedEvent.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vexium {

namespace {

// The contact tags of enemy projectiles the hero takes damage from.
constexpr std::string_view kArtyProjectile = "ArtyProjectile";
constexpr std::string_view kCraigProjectile = "CraigProjectile";
constexpr std::string_view kPolicemanProjectile = "PolicemanProjectile";
constexpr std::string_view kJellybeanProjectile = "JellybeanProjectile";
constexpr std::string_view kHimeraProjectile = "HimeraProjectile";
constexpr std::string_view kVasiliyProjectile = "VasiliyProjectile";
// The kinds the shooters' files define.
constexpr std::string_view kDefinedProjectile = "EnemyProjectile";

// The tag alone marks a projectile here; ReadContact fetches the component later, so a tagged
// object without one passes this test and then deals no hit.
bool IsProjectile(const engine::Collider2D& col) {
    return col.CompareTag(kArtyProjectile) || col.CompareTag(kCraigProjectile) ||
           col.CompareTag(kPolicemanProjectile) || col.CompareTag(kJellybeanProjectile) ||
           col.CompareTag(kHimeraProjectile) || col.CompareTag(kVasiliyProjectile) ||
           col.CompareTag(kDefinedProjectile);
}

// damage - damage x percent / 100, truncated toward zero, when the percentage is above 0.
int Reduced(int damage, int percent) {
    // AdvancedPerk gives 0 when there is no evolve data, so that case ends here with the damage
    // unchanged.
    if (percent <= 0) {
        return damage;
    }
    // The cast drops the fraction of the remaining damage: 15 at 10 percent is 13.5 and becomes
    // 13, and 1 at 10 percent becomes 0, which TakeDamage then ignores.
    return static_cast<int>(static_cast<float>(damage) -
                            static_cast<float>(damage) * static_cast<float>(percent) / 100.0f);
}

int AdvancedPerk(TreePerksAdvanced perk) {
    const EvolveDataController* const evolve = EvolveDataController::I();
    return evolve != nullptr ? evolve->GetAdvancedPerkMultiplier(perk) : 0;
}

} // namespace

// Health stands at 1 of 1 until OnEnable refills it from the stats; without stats
// ResetHealthToFull keeps this maximum.
HeroDamageable::HeroDamageable() : hp_(1, 1, 0, false) {}

void HeroDamageable::SetParts(HeroStatsController& heroStats, HeroMovementController& movement,
                              engine::Animator* animator, engine::CircleCollider2D& damageableCollider) {
    heroStats_ = heroStats;
    heroMovementController_ = movement;
    // The animator is passed as a pointer and may be null; death and revive test the reference
    // before they use it.
    animator_.Reset(animator);
    damageableCollider_ = damageableCollider;
}

void HeroDamageable::SetDamageAnimator(DamageAnimatorController& damageAnimator) {
    damageAnimator_ = &damageAnimator;
}

float HeroDamageable::DamageableRange() const {
    const engine::CircleCollider2D* const collider = damageableCollider_.Get();
    return collider != nullptr ? collider->Radius() : 0.0f;
}

void HeroDamageable::OnEnable() {
    // Undoes what an earlier life left behind, so a re-enabled hero is alive, full and open to
    // puddles. Health is refilled before regeneration starts, so the first tick works on the new
    // values.
    ResetHealthToFull();
    isOuterInvincible_ = false;
    isInvincible_ = false;
    isDead_ = false;
    canTakePuddleDamage_ = true;
    rolledProjectiles_.clear();
    if (channels_.gainHealthEvent != nullptr) {
        channels_.gainHealthEvent->event.AddListener(this, &HeroDamageable::OnGainHealth);
    }
    PubSubService::RegisterListener<AddShieldEvent>(this, &HeroDamageable::OnAddShield);
    PubSubService::RegisterListener<HeroReviveEvent>(this, &HeroDamageable::OnHeroRevive);
    StartRegeneration();
}

void HeroDamageable::OnDisable() {
    // Mirrors the registrations of OnEnable; a listener left behind would still be called on a
    // disabled hero and be added again on the next enable.
    if (channels_.gainHealthEvent != nullptr) {
        channels_.gainHealthEvent->event.RemoveListener(this, &HeroDamageable::OnGainHealth);
    }
    PubSubService::UnregisterListener<AddShieldEvent>(this, &HeroDamageable::OnAddShield);
    PubSubService::UnregisterListener<HeroReviveEvent>(this, &HeroDamageable::OnHeroRevive);
    StopRoutine(regenRoutine_);
    regenRoutine_ = {};
}

void HeroDamageable::ResetHealthToFull() {
    const int maxHP = heroStats_ ? heroStats_->MaxHP() : hp_.MaxValue();
    hp_.Reset(maxHP, maxHP, 0, false);
}

void HeroDamageable::OnTriggerStay2D(engine::Collider2D& other) {
    ContactHit(other);
}

void HeroDamageable::OnTriggerExit2D(engine::Collider2D& other) {
    // Forgetting the collider lets the same projectile be rolled anew if it comes back. Entries
    // whose collider no longer exists are swept out on the same pass, since no exit can be matched
    // to them by address.
    std::erase_if(rolledProjectiles_, [&other](const engine::Ref<engine::Collider2D>& rolled) {
        return rolled.Get() == &other || !rolled;
    });
}

// Runs at every physics step of a touch, so whatever limits repeated damage sits below: the list
// for projectiles, CanAttack for enemies, the gate for puddles.
void HeroDamageable::ContactHit(engine::Collider2D& col) {
    const bool projectile = IsProjectile(col);
    const bool enemyOrPuddle = col.CompareTag(ColliderTags::Enemy) || col.CompareTag(ColliderTags::Puddle);
    if (!projectile && !enemyOrPuddle) {
        return;
    }
    if (projectile) {
        const bool rolled =
            std::any_of(rolledProjectiles_.begin(), rolledProjectiles_.end(),
                        [&col](const engine::Ref<engine::Collider2D>& r) { return r.Get() == &col; });
        if (rolled) {
            return;
        }
        // Noted before the dodge roll, so a dodge and a hit both use up the contact. If it were
        // rolled at each step, a dodge of 20 would hold for three steps with a chance of only 0.2
        // x 0.2 x 0.2, or 0.8 percent.
        rolledProjectiles_.emplace_back(col);
    }
    // Dodge is a percentage: at 25, a roll below 0.25 dodges. A dodged contact leaves before
    // ReadContact, so the enemy's attack is not marked as made, the puddle gate stays open and no
    // slow is applied.
    if (heroStats_ && GetWorld().Rng().Value() < heroStats_->Dodge() / 100.0f) {
        if (CouldHurtNow(col)) {
            RaiseWorldText("Dodge", WorldTextType::HeroDodged);
        }
        return;
    }
    ContactDamage hit;
    if (!ReadContact(col, hit)) {
        return;
    }
    TakeDamage(ApplyPerkReductions(hit.damage, hit.type));
}

// Repeats the readiness tests of ReadContact without its side effects. The two must stay in step,
// or "Dodge" would show for touches that could not hurt, or be missing for ones that could.
bool HeroDamageable::CouldHurtNow(const engine::Collider2D& col) const {
    const engine::GameObject& object = col.GetGameObject();
    if (col.CompareTag(ColliderTags::Enemy)) {
        const Damageable* const enemy = object.GetComponent<Damageable>();
        return enemy != nullptr && enemy->CanAttack();
    }
    if (col.CompareTag(ColliderTags::Puddle)) {
        const Puddle* const puddle = object.GetComponent<Puddle>();
        return puddle != nullptr && puddle->canAttack && canTakePuddleDamage_;
    }
    // An enemy projectile hits whenever it touches.
    return true;
}

// Not a plain query: it marks attacks as made, closes the puddle gate, slows the hero and shakes
// the camera. Call it once per contact, after the dodge roll has failed. On false, hit is left as
// it was.
bool HeroDamageable::ReadContact(engine::Collider2D& col, ContactDamage& hit) {
    engine::GameObject& object = col.GetGameObject();
    if (col.CompareTag(ColliderTags::Enemy)) {
        Damageable* const enemy = object.GetComponent<Damageable>();
        if (enemy == nullptr || !enemy->CanAttack()) {
            return false;
        }
        // The enemy is told of its attack and the event goes out before TakeDamage is reached, so
        // both happen even when invincibility then cancels the damage.
        enemy->ApplyMadeTriggerAttack();
        PubSubService::Publish(HeroGotEnemyMeleeDamageEvent(*enemy));
        hit = {enemy->Damage(), enemy->DamageType()};
        // The first match wins: an enemy that is both boss and elite is recorded as "boss".
        // HandlePlayerDead passes this text on as the cause of death.
        damagedBy_ = enemy->IsBoss()       ? "boss"
                     : enemy->IsElite()    ? "elite"
                     : enemy->IsMiniBoss() ? "miniBoss"
                                           : "enemy";
        return true;
    }
    if (col.CompareTag(ColliderTags::Puddle)) {
        const Puddle* const puddle = object.GetComponent<Puddle>();
        if (puddle == nullptr || !puddle->canAttack || !canTakePuddleDamage_) {
            return false;
        }
        // One gate serves all puddles: where two overlap, the first to be read hits and the other
        // is refused until PuddleGateRoutine opens it again.
        canTakePuddleDamage_ = false;
        StartRoutine(PuddleGateRoutine());
        hit = {puddle->puddleStats->damage, EnemyDamageType::MeleeAoe};
        damagedBy_ = "enemy";
        return true;
    }
    // Any other touch in reach is an enemy's projectile (the tags above): it tells its own hit.
    EnemyProjectileBase* const projectile = object.GetComponent<EnemyProjectileBase>();
    const std::optional<HeroHit> shot = projectile != nullptr ? projectile->HitHero() : std::nullopt;
    if (!shot) {
        damagedBy_ = "enemy";
        return false;
    }
    // Slow and shake belong to the touch, not to the damage, so they apply even if armour, shield
    // or invincibility leaves nothing to take from health.
    if (shot->slow) {
        if (HeroMovementController* const movement = heroMovementController_.Get()) {
            movement->Collision(col, shot->slow->amount, shot->slow->duration);
        }
    }
    if (shot->shakesCamera) {
        ShakeCamera();
    }
    damagedBy_ = shot->damagedBy;
    hit = {shot->damage, shot->type};
    return true;
}

// RangedAoe passes both reductions, the second working on the result of the first: 100 with perks
// of 20 and 10 becomes 80, then 72, not 70. Plain Melee passes neither.
int HeroDamageable::ApplyPerkReductions(int damage, EnemyDamageType type) const {
    if (type == EnemyDamageType::Ranged || type == EnemyDamageType::RangedAoe) {
        damage = Reduced(damage, AdvancedPerk(TreePerksAdvanced::DamageFromRanged));
    }
    if (type == EnemyDamageType::MeleeAoe || type == EnemyDamageType::RangedAoe) {
        damage = Reduced(damage, AdvancedPerk(TreePerksAdvanced::AoeDamageReduction));
    }
    return damage;
}

// Effect and text type are ignored: the hit shows the same texts as a contact.
void HeroDamageable::TakeOuterDamage(int dmg, std::string_view /*effect*/, WorldTextType /*wtp*/) {
    TakeDamage(dmg);
}

void HeroDamageable::TakeDamage(int enemyDamage) {
    const DataController* const hub = DataController::I();
    // God mode and death end the hit without text, haptic or flash. The death test also keeps
    // later hits from reaching HandlePlayerDead again before a revive.
    if ((hub != nullptr && hub->GetGodModeStatus()) || isDead_) {
        return;
    }
    const int armor = heroStats_ ? heroStats_->Armor() : 0;
    // Armour is a percentage and the fraction is dropped: 50 against armour 15 is 42.5 and becomes
    // 42. Armour of 100 or more gives zero or less, which the next test discards.
    const int damage = static_cast<int>(static_cast<float>(enemyDamage) -
                                        static_cast<float>(enemyDamage) * static_cast<float>(armor) / 100.0f);
    if (damage <= 0) {
        return;
    }
    // Comes after the zero test, so a hit that armour removed entirely shows no "Immune", and
    // before the shield, so invincibility does not use the shield up.
    if (isInvincible_ || isOuterInvincible_) {
        RaiseWorldText("Immune", WorldTextType::EnemyHit);
        return;
    }
    // May be 0 when the shield takes the whole hit; the feedback below still follows.
    const int taken = ApplyShieldReduction(damage);
    hp_ -= taken;
    if (channels_.hapticEvent != nullptr) {
        channels_.hapticEvent->RaisedEvent(0);
    }
    if (DamageAnimatorController* const flash = damageAnimator_.Get()) {
        flash->ActivateDamage();
    }
    PublishLowHP();
    RaiseWorldText("-" + std::to_string(taken), WorldTextType::HeroDamaged);
    if (hp_.Value() <= 0) {
        HandlePlayerDead();
    }
}

// Returns what is left for health. A shield of 30 against 50 leaves 20; against 20 it leaves 0,
// and the shield keeps 10. An emptied shield object stays in place and counts as no shield.
int HeroDamageable::ApplyShieldReduction(int damage) {
    IntValue* const shield = shield_.get();
    if (shield == nullptr || shield->Value() <= 0) {
        return damage;
    }
    // Read before SetValue, because the remainder must be worked out from the shield as it was
    // before the hit.
    const int before = shield->Value();
    shield->SetValue(before - damage);
    PubSubService::Publish(ChangeShieldEvent(shield->Value(), shield->MaxValue()));
    if (shield->Value() <= 0) {
        PubSubService::Publish(ShieldRemovedEvent{});
    }
    // The clamp needs damage to be at least 0; TakeDamage only passes positive values.
    return std::clamp(damage - before, 0, damage);
}

void HeroDamageable::HandlePlayerDead() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetBool(IsDeadParameter, true);
    }
    // Remembered before the flag is set, so the run hears of the death once. The flag is set and
    // regeneration stopped before HeroDied, so whatever that call triggers already finds the hero
    // dead.
    const bool firstDeath = !isDead_;
    isDead_ = true;
    StopRoutine(regenRoutine_);
    regenRoutine_ = {};
    if (firstDeath) {
        RunLifecycle::Current().HeroDied(damagedBy_);
    }
}

void HeroDamageable::OnHeroRevive() {
    ResetHealthToFull();
    PubSubService::Publish(HeroLowHPEvent(false));
    isDead_ = false;
    if (engine::Animator* const animator = animator_.Get()) {
        // No SetBool clears IsDeadParameter on this path; leaving the death state rests on this
        // call.
        animator->Rebind();
    }
    RunLifecycle::Current().PlayerRevived();
    StartRegeneration();
    isInvincible_ = true;
    // Stops the timer of an earlier revive, which would otherwise end the new invincibility too
    // soon. The length is the same stat that times the after-revive speed in
    // HeroMovementController.
    StopRoutine(afterReviveRoutine_);
    afterReviveRoutine_ = StartRoutine(
        AfterReviveRoutine(heroStats_ ? heroStats_->HeroStats().AfterReviveSpeedUpdateTime() : 0.0f));
}

engine::Routine HeroDamageable::AfterReviveRoutine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isInvincible_ = false;
}

void HeroDamageable::StartRegeneration() {
    // Stopping first keeps a single loop running; a second one would double the healing.
    StopRoutine(regenRoutine_);
    regenRoutine_ = StartRoutine(RegenRoutine());
}

engine::Routine HeroDamageable::RegenRoutine() {
    // Ends only when the routine is stopped. Amount and rate are read anew on each turn, so
    // changed stats count from the next tick.
    while (true) {
        const int amount = heroStats_ ? heroStats_->RegenAmount() : 0;
        hp_ += amount;
        // Caps overshoot: 95 of 100 plus 10 is set back to 100. A tick that ends at full health
        // shows no text, so a healthy hero is not covered in numbers.
        if (hp_.Value() > hp_.MaxValue()) {
            hp_.SetValue(hp_.MaxValue());
        }
        if (hp_.Value() < hp_.MaxValue()) {
            RaiseWorldText("+" + std::to_string(amount), WorldTextType::HeroHealed);
            PublishLowHP();
        }
        co_await engine::WaitForSeconds(heroStats_ ? heroStats_->HeroStats().RegenRate() : 1.0f);
    }
}

// The handle need not be kept: ReadContact starts this only while the gate is open and closes it
// first, so two waits do not overlap.
engine::Routine HeroDamageable::PuddleGateRoutine() {
    co_await engine::WaitForSeconds(PuddleGateSeconds);
    canTakePuddleDamage_ = true;
}

void HeroDamageable::OnGainHealth(const void* /*sender*/, int amount) {
    const int perk = AdvancedPerk(TreePerksAdvanced::HealthFromHearts);
    // With a perk of 15, a heart of 20 heals 23. The text shows that amount even when the cap lets
    // less of it in.
    if (perk > 0) {
        amount = static_cast<int>(static_cast<float>(amount) +
                                  static_cast<float>(amount) * static_cast<float>(perk) / 100.0f);
    }
    hp_ += amount;
    if (hp_.Value() > hp_.MaxValue()) {
        hp_.SetValue(hp_.MaxValue());
    }
    RaiseWorldText("+" + std::to_string(amount), WorldTextType::HeroHealed);
}

void HeroDamageable::OnAddShield(const AddShieldEvent& e) {
    // A new shield replaces the old one instead of adding to it: 10 left and 50 granted gives 50
    // of 50. Pointers taken from Shield() earlier are no longer valid after this.
    shield_ = std::make_unique<IntValue>(e.ShieldValue(), e.ShieldValue(), 0, true);
    PubSubService::Publish(ChangeShieldEvent(e.ShieldValue(), e.ShieldValue()));
}

void HeroDamageable::OnAugmentIncrement(AugmentType /*augmentType*/, int /*level*/) {
    const int maxHP = heroStats_ ? heroStats_->MaxHP() : hp_.MaxValue();
    // Shifts the value by the change in maximum: 70 of 100 with a new maximum of 120 becomes 90 of
    // 120, still 30 short.
    hp_.Reset(hp_.Value() + maxHP - hp_.MaxValue(), maxHP, 0, false);
}

void HeroDamageable::PublishLowHP() const {
    const int maxHP = heroStats_ ? heroStats_->MaxHP() : hp_.MaxValue();
    // Integer division rounds the limit down: with a maximum of 110 it is 27, so 27 counts as low
    // and 28 does not. Both answers are published, so listeners also learn of the recovery.
    PubSubService::Publish(HeroLowHPEvent(hp_.Value() <= maxHP / 4));
}

void HeroDamageable::RaiseWorldText(std::string value, WorldTextType type) const {
    if (channels_.eventWorldText == nullptr) {
        return;
    }
    const engine::Transform* const parent = GetTransform().Parent();
    // The text appears at the parent's position when there is one, otherwise at this object's own;
    // depth is dropped.
    const engine::Vector3 position = (parent != nullptr ? *parent : GetTransform()).Position();
    EventWorldTextConfig config;
    config.Position = {position.x, position.y};
    config.Type = type;
    config.Value = std::move(value);
    channels_.eventWorldText->RaiseEvent(config);
}

void HeroDamageable::ShakeCamera() const {
    if (channels_.cameraShake != nullptr) {
        channels_.cameraShake->RaiseEvent(channels_.cameraShakeConfig);
    }
}

} // namespace vexium
