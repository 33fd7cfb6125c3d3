/*
 * Carries a pooled case from set-up to pick-up: contact with the player leads to a request to the
 * screen and, once that is granted, to the kills round the hero and the release of the case.
 */
#include "rewards/LuckyTrainCaseControlDroppable.h"

#include "core/physics/ColliderTags.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/shared/AugmentsPhysicsExtensions.h"
#include "hero/HeroController.h"
#include "rewards/BigLuckyCase.h"

#include <span>

namespace vexium {

void LuckyTrainCaseControlDroppable::InitializeTrainCase(BigLuckyCase* bigLuckyCase, int augmentsToGet) {
    bigLuckyCase_.Reset(bigLuckyCase);
    augmentsToGet_ = augmentsToGet;
    // A reused case may still have the pose and scale of its last use, so both are put back here.
    if (engine::Animator* const animator = animator_.Get()) {
        animator->Rebind();
        animator->GetTransform().SetLocalScale({DefaultLocalScale, DefaultLocalScale, DefaultLocalScale});
    }
    if (engine::ParticleSystem* const particles = particleSystem_.Get()) {
        particles->Stop();
        particles->Play();
    }
}

void LuckyTrainCaseControlDroppable::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.CompareTag(ColliderTags::Player)) {
        ActivateLuckyTrainCase();
    }
}

void LuckyTrainCaseControlDroppable::ActivateLuckyTrainCase() {
    BigLuckyCase* const screen = bigLuckyCase_.Get();
    // Opening the screen comes first because it may refuse; killing or releasing before that would
    // spend the case without giving its prizes.
    if (screen == nullptr || !screen->ActivateLuckyCase(augmentsToGet_)) {
        return;
    }
    KillInRange();
    ForceReleaseDroppable();
}

void LuckyTrainCaseControlDroppable::KillInRange() {
    const HeroController* const hero = run_ ? run_->hero.Get() : nullptr;
    if (hero == nullptr) {
        return;
    }
    const engine::Vector3 at = hero->GetTransform().Position();
    // The search is handed the member buffer of 60 colliders, so its room is fixed however large
    // the crowd is.
    const std::vector<EnemyDamageable*> enemies =
        AugmentsPhysicsExtensions::GetEnemiesTargetsNonAlloc<EnemyDamageable>(
            GetWorld(), {at.x, at.y}, KillEnemiesRadius, std::span(enemiesCache_));
    for (EnemyDamageable* const enemy : enemies) {
        if (enemy->IsBoss() || enemy->IsMiniBoss() || enemy->IsElite() ||
            enemy->UnavailableToKillByEvents()) {
            continue;
        }
        enemy->ApplyDeath();
    }
}

} // namespace vexium
