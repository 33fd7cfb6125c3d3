/*
 * Runs Jelly's summoning as one endless routine that starts with each life and is stopped by its
 * death. Each cycle waits, puffs smoke, plays the attack, raises the shield, picks a minion kind
 * by the boss's health, spawns one at each point and lowers the shield again. The shield has two
 * halves, the ignored damage and the picture with its animation, and the routine switches them
 * together. SetParts has to come before the first life, since parts that are not set are skipped.
 */
#include "enemies/bosses/JellyBossController.h"

#include "core/utilities/CustomUtilities.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

void JellyBossController::SetParts(EnemyDamageable& damageable, engine::Animator& bossAnimator,
                                   engine::Animator& shieldAnimator, engine::SpriteRenderer& shieldPicture,
                                   engine::ParticleSystem& smokeParticles,
                                   engine::ParticleSystem& passiveParticles,
                                   std::vector<engine::Ref<engine::GameObject>> spawnPoints) {
    damageable_.Reset(&damageable);
    bossAnimator_.Reset(&bossAnimator);
    shieldAnimator_.Reset(&shieldAnimator);
    shieldPicture_.Reset(&shieldPicture);
    smokeParticles_.Reset(&smokeParticles);
    passiveParticles_.Reset(&passiveParticles);
    enemySpawnPoints_ = std::move(spawnPoints);
}

void JellyBossController::OnEnable() {
    // A life starts unshielded, whatever the last one died with.
    ToggleShield(false);
    if (engine::SpriteRenderer* const shield = shieldPicture_.Get()) {
        shield->SetEnabled(false);
    }
    // The routine reads the spawner only after its opening waits, so the spawner can still be set
    // below. Without a run there is none, and the cycle goes on without minions.
    spawnRoutine_ = StartRoutine(SpawnEnemies());
    const RunContext* const run = run_.get();
    enemySpawnSystem_.Reset(run != nullptr ? run->spawner.Get() : nullptr);
    if (engine::ParticleSystem* const passive = passiveParticles_.Get()) {
        passive->Play();
    }
}

// The shield is left as it is at death; the next OnEnable lowers it.
void JellyBossController::OnKill() {
    CustomUtilities::DeactivateRoutine(engine::Ref<engine::Component>(*this), spawnRoutine_);
    if (engine::ParticleSystem* const passive = passiveParticles_.Get()) {
        passive->Stop();
    }
}

void JellyBossController::ToggleShield(bool status) {
    if (EnemyDamageable* const damageable = damageable_.Get()) {
        damageable->IgnoreDamage(status);
    }
}

// Picks the minion kind just before a call, so damage taken during the smoke and the attack still
// counts. With no entries the earlier choice stays, which is null at first, and the routine then
// spawns nothing.
void JellyBossController::CheckHealthPercentage() {
    const EnemyDamageable* const damageable = damageable_.Get();
    const std::vector<std::shared_ptr<const EnemyConfig>>& entries = jellyStats_->EnemyTypes();
    if (damageable == nullptr || entries.empty()) {
        return;
    }
    // The quarters of this life's maximum, which the location and the run have scaled.
    quarterHP_ = damageable->HP().MaxValue() / 4;
    const int h = damageable->HP().Value();
    const int q = quarterHP_;
    // A health exactly on a border belongs to the lower quarter. With a maximum of 103 the quarter
    // rounds down to 25, so 76 gives index 0, 75 gives 1, 50 gives 2 and 25 gives 3.
    std::size_t index = 3;
    if (h > 3 * q) {
        index = 0;
    } else if (h > 2 * q) {
        index = 1;
    } else if (h > q) {
        index = 2;
    }
    // The clamp keeps a shorter list usable: with two entries, the three lower quarters share the
    // second.
    currentEnemyType_ = entries[std::min(index, entries.size() - 1)];
}

engine::Routine JellyBossController::SpawnEnemies() {
    while (IsActiveAndEnabled()) {
        const JellyBossStatsSO& stats = *jellyStats_;
        // The waits of a cycle add up to the cooldown. With 10 s and a shield duration of 3 s, the
        // smoke starts at 7 s, the shield rises at 7.8 s, the smoke stops at 8 s and the shield
        // drops at 10 s.
        co_await engine::WaitForSeconds(stats.SpawnCooldown() - stats.ShieldDuration());

        engine::ParticleSystem* const smoke = smokeParticles_.Get();
        if (smoke != nullptr) {
            smoke->Play();
        }
        co_await engine::WaitForSeconds(SmokeSeconds);

        if (engine::Animator* const body = bossAnimator_.Get()) {
            body->SetTrigger(Attack);
        }
        co_await engine::WaitForSeconds(AttackSeconds);

        ToggleShield(true);
        ShowShield(true, Activate);
        CheckHealthPercentage();
        if (EnemySpawnSystem* const spawner = enemySpawnSystem_.Get();
            spawner != nullptr && currentEnemyType_) {
            // The whole batch is announced before the first spawn, so the count is already raised
            // while the minions appear.
            spawner->AddCurrentEnemyCount(static_cast<int>(enemySpawnPoints_.size()));
            for (const engine::Ref<engine::GameObject>& point : enemySpawnPoints_) {
                if (const engine::GameObject* const at = point.Get()) {
                    spawner->SpawnEnemy(currentEnemyType_, stats.LocationEnemiesParamsModifiersOf(),
                                        at->GetTransform().Position());
                }
            }
        }
        co_await engine::WaitForSeconds(CallSeconds);

        // Fetched again, because the pointer taken before the waits may be out of date by now.
        if (engine::ParticleSystem* const smokeNow = smokeParticles_.Get()) {
            smokeNow->Stop();
        }
        // The 1 s is the smoke, attack and call waits together (0.4 + 0.4 + 0.2), so a shield
        // duration under 1 s would make this wait negative.
        co_await engine::WaitForSeconds(stats.ShieldDuration() - 1.0f);

        ToggleShield(false);
        ShowShield(false, Deactivate);
    }
}

void JellyBossController::ShowShield(bool shown, int trigger) {
    if (engine::Animator* const shield = shieldAnimator_.Get()) {
        shield->SetTrigger(trigger);
    }
    if (engine::SpriteRenderer* const picture = shieldPicture_.Get()) {
        picture->SetEnabled(shown);
    }
}

} // namespace vexium
