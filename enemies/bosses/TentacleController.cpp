/*
 * Runs a tentacle's strike cycle as timed routines. EnteredRange starts the first strike, which
 * shows the highlight, waits, slams and then asks the range zone whether the hero is still there;
 * a yes leads to RepeatedAttack, which chains itself in the same way, and a no to
 * RetreatUnderGround. Two flags, one for the first strike and one for the repeats, keep each
 * routine from being started while it is already running. The zone has to arrive through
 * ReceiveController before the first range check, and OnDisable clears the flags and announces the
 * release.
 */
#include "enemies/bosses/TentacleController.h"

#include "core/physics/ColliderTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/TentaclesSecondaryController.h"
#include "enemies/bosses/TentaticlusDamageable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Random.h"
#include "engine/tween/TweenManager.h"
#include "hero/HeroDamageable.h"
#include "hero/HeroMovementController.h"

#include <algorithm>

namespace vexium {

void TentacleController::SetParts(std::shared_ptr<const TentaticlusGeneralSO> tentacleStats,
                                  engine::Animator* animator, engine::Collider2D& damageZone,
                                  engine::SpriteRenderer* highlight,
                                  TentaticlusDamageable& tentaticlusDamageable) {
    // A null keeps the default stats from the field's initialiser, so tentacleStats_ is never null
    // when the slam reads it.
    if (tentacleStats) {
        tentacleStats_ = std::move(tentacleStats);
    }
    animator_.Reset(animator);
    damageZone_.Reset(&damageZone);
    spriteRenderer_.Reset(highlight);
    tentaticlusDamageable_.Reset(&tentaticlusDamageable);
}

void TentacleController::GetDamageable(EnemyDamageable& damageable) {
    if (TentaticlusDamageable* const hitBox = tentaticlusDamageable_.Get()) {
        hitBox->GetDamageable(damageable);
    }
}

void TentacleController::ReceiveController(TentaclesSecondaryController& controller) {
    tentacleSecondaryController_.Reset(&controller);
}

void TentacleController::EnteredRange() {
    if (initialCycle_) {
        return;
    }
    initialCycle_ = true;
    StartRoutine(TentacleAttackDelay());
}

engine::Routine TentacleController::TentacleAttackDelay() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(PlayerClose);
    }
    ShowHighlight(true);
    StartGlowingEffect();
    co_await engine::WaitForSeconds(FirstStrikeDelay);
    CheckForPlayerObjects();
    ShowHighlight(false);
    co_await engine::WaitForSeconds(AfterStrikeDelay);
    // The check falls 1.85 + 0.46 = 2.31 s after the entry. A hero who left and came back in
    // between counts as still in range.
    if (HeroStillInRange()) {
        initialCycle_ = false;
        RepeatedAttack();
    } else {
        RetreatUnderGround();
        initialCycle_ = false;
    }
}

void TentacleController::RepeatedAttack() {
    if (continuousCycle_) {
        return;
    }
    continuousCycle_ = true;
    StartRoutine(RepeatedAttackRoutine());
}

engine::Routine TentacleController::RepeatedAttackRoutine() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(StillInRange);
    }
    co_await engine::WaitForSeconds(StillInRangeDelay);
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Attack);
    }
    ShowHighlight(true);
    StartGlowingEffect();
    co_await engine::WaitForSeconds(AttackWindUp);
    CheckForPlayerObjects();
    ShowHighlight(false);
    co_await engine::WaitForSeconds(AfterStrikeDelay);
    if (HeroStillInRange()) {
        // Cleared first, because RepeatedAttack returns at once while the flag is set, and the
        // chain would end here with the tentacle still up. Each round takes 0.79 + 0.71 + 0.46 =
        // 1.96 s, so slams fall at about 1.85, 3.81 and 5.77 s after the entry.
        continuousCycle_ = false;
        RepeatedAttack();
    } else {
        RetreatUnderGround();
        continuousCycle_ = false;
    }
}

bool TentacleController::HeroStillInRange() {
    TentaclesSecondaryController* const zone = tentacleSecondaryController_.Get();
    // Without a zone the answer is no, so the tentacle retreats after its strike instead of going
    // on.
    return zone != nullptr && zone->CheckPlayerLocation();
}

void TentacleController::RetreatUnderGround() {
    if (engine::Animator* const animator = animator_.Get()) {
        animator->SetTrigger(Retreat);
    }
    if (TentaclesSecondaryController* const zone = tentacleSecondaryController_.Get()) {
        zone->ExitedRange();
    }
}

void TentacleController::CheckForPlayerObjects() {
    const engine::Collider2D* const zone = damageZone_.Get();
    if (zone == nullptr || BossDead()) {
        return;
    }
    const engine::Bounds2D box = zone->Bounds();
    const int found = GetWorld().System<engine::PhysicsSystem>().OverlapBox(
        box.center, box.Size(), 0.0f, engine::LayerMask::Everything(), overlaps_);
    // The hits may change the world: hold what was found by reference.
    std::array<engine::Ref<engine::Collider2D>, 32> players{};
    // players has as many slots as overlaps_, so count stays within it even if all 32 hits carry
    // the tag.
    std::size_t count = 0;
    for (int i = 0; i < found; ++i) {
        engine::Collider2D* const collider = overlaps_[static_cast<std::size_t>(i)];
        if (collider->CompareTag(ColliderTags::Player)) {
            players[count++].Reset(collider);
        }
    }
    engine::Random& random = GetWorld().Rng();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Collider2D* const player = players[i].Get();
        if (player == nullptr) {
            continue;
        }
        engine::GameObject& object = player->GetGameObject();
        HeroDamageable* const hero = object.GetComponentInChildren<HeroDamageable>();
        HeroMovementController* const movement = object.GetComponent<HeroMovementController>();
        // Both components are needed here: an object with only one of them is neither hurt nor
        // thrown.
        if (hero == nullptr || movement == nullptr) {
            continue;
        }
        hero->TakeOuterDamage(tentacleStats_->tentacleDamage, "", WorldTextType::EnemyHit);
        // The narrow x range against the wide y range makes the throw mostly vertical: x = 0.25
        // and y = 1 normalise to about (0.24, 0.97). Normalising keeps the random lengths from
        // changing the strength of the throw.
        const float x = random.Range(-0.25f, 0.25f);
        const float y = random.Range(-1.0f, 1.0f);
        movement->TakeKnockback(engine::Vector3{x, y, 0.0f}.Normalized(),
                                tentacleStats_->knockbackTimeTentacle,
                                tentacleStats_->knockbackForceTentacle);
    }
}

void TentacleController::StartGlowingEffect() {
    engine::SpriteRenderer* const highlight = spriteRenderer_.Get();
    if (highlight == nullptr) {
        return;
    }
    const engine::Color start = highlight->GetColor();
    // The tween may outlive the sprite, so both callbacks go through a Ref and check it on every
    // step.
    const engine::Ref<engine::SpriteRenderer> target(highlight);
    const auto get = [target] {
        const engine::SpriteRenderer* const sprite = target.Get();
        return sprite != nullptr ? sprite->GetColor() : engine::Color{};
    };
    // The highlight never fades below half.
    const auto set = [target](engine::Color color) {
        if (engine::SpriteRenderer* const sprite = target.Get()) {
            // Maps alpha 0..1 onto 0.5..1: 0 becomes 0.5, 0.4 becomes 0.7 and 1 stays 1. The clamp
            // keeps a value outside 0..1 from leaving that range.
            color.a = 0.5f + 0.5f * std::clamp(color.a, 0.0f, 1.0f);
            sprite->SetColor(color);
        }
    };
    engine::TweenManager& tweens = GetWorld().Tweens();
    tweens.To<engine::Color>(get, set, engine::Color::White(), GlowSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(highlight)
        .OnComplete([&tweens, get, set, start, highlight] {
            tweens.To<engine::Color>(get, set, start, GlowSeconds)
                .SetEase(engine::Ease::InOutQuad)
                .SetTarget(highlight);
        });
}

void TentacleController::ShowHighlight(bool shown) {
    if (engine::SpriteRenderer* const highlight = spriteRenderer_.Get()) {
        highlight->GetGameObject().SetActive(shown);
    }
}

bool TentacleController::BossDead() const {
    const TentaticlusDamageable* const hitBox = tentaticlusDamageable_.Get();
    const EnemyDamageable* const boss = hitBox != nullptr ? hitBox->CentralizedDamageable() : nullptr;
    // A missing hit box or an unset boss damageable counts as alive, so the slam still hurts.
    return boss != nullptr && boss->IsDead();
}

void TentacleController::OnDisable() {
    // A pooled tentacle is switched on again later; a flag left set would make EnteredRange or
    // RepeatedAttack refuse to start.
    initialCycle_ = false;
    continuousCycle_ = false;
    OnRelease.Invoke(*this, *this);
}

} // namespace vexium
