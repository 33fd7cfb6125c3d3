/*
 * Keeps a count of fenced enemies per kind and in total, and has the fence removed when a death
 * brings the total to zero. InitializeService hooks it to the session and death events; the
 * session start picks up the spawner that InFenceSpawnPossible needs to learn a kind's rank. The
 * total equals the sum of the per-kind counts, so both change together.
 */
#include "enemies/bosses/BossFenceEnemiesService.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BossFenceService.h"
#include "enemies/events/EnemyDiedEvent.h"
#include "enemies/spawning/EnemySpawnSystem.h"

namespace vexium {

void BossFenceEnemiesService::InitializeService() {
    // A second call would register the listeners again, and one death would then be handled twice.
    if (initialized_) {
        return;
    }
    bossFenceService_ = ServicesContainer::GetService<BossFenceService>();
    PubSubService::RegisterListener<GameplaySessionStartedEvent>(
        this, &BossFenceEnemiesService::HandleGameplaySessionStarted);
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &BossFenceEnemiesService::HandleGameplaySessionFinished);
    PubSubService::RegisterListener<EnemyDiedEvent>(this, &BossFenceEnemiesService::HandleEnemyDied);
    initialized_ = true;
}

// The bus must not keep calling a destroyed service, so each registration made in
// InitializeService is matched here by the same method.
void BossFenceEnemiesService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionStartedEvent>(
        PubSubService::Action(this, &BossFenceEnemiesService::HandleGameplaySessionStarted));
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        PubSubService::Action(this, &BossFenceEnemiesService::HandleGameplaySessionFinished));
    PubSubService::UnregisterListener<EnemyDiedEvent>(
        PubSubService::ParametrizedAction<EnemyDiedEvent>(this, &BossFenceEnemiesService::HandleEnemyDied));
}

// The run context must be set before this event. Without one the spawner is null and
// InFenceSpawnPossible answers false for the session.
void BossFenceEnemiesService::HandleGameplaySessionStarted() {
    const RunContext* const run = run_.get();
    enemySpawnSystem_ = run != nullptr ? run->spawner.Get() : nullptr;
}

// Enemies left over from a finished session must not hold up the next session's fence; only the
// counts are reset here.
void BossFenceEnemiesService::HandleGameplaySessionFinished() {
    enemiesInFenceDict_.clear();
    enemiesInFenceAmount_ = 0;
}

bool BossFenceEnemiesService::InFenceSpawnPossible(const EnemyConfig& enemyConfig) const {
    const EnemySpawnSystem* const spawner = enemySpawnSystem_.Get();
    const BossFenceService* const fences = bossFenceService_.Get();
    if (spawner == nullptr || fences == nullptr) {
        return false;
    }
    const std::optional<EnemySpawnSystem::EnemyRank> rank = spawner->GetEnemyRank(enemyConfig.type);
    if (!rank) {
        return false;
    }
    // With boss fences switched off, a boss falls through to the mini-boss test and is refused
    // unless it has that rank too.
    if (rank->isBoss && bossFenceConfig_->BossSpawnAvailable()) {
        return fences->ContainsFenceConfig(enemyConfig.type);
    }
    if (rank->isMiniBoss) {
        return bossFenceConfig_->MiniBossSpawnAvailable() && fences->ContainsFenceConfig(enemyConfig.type);
    }
    return false;
}

void BossFenceEnemiesService::AddFenceEnemy(EnemyType enemyToAdd) {
    ++enemiesInFenceDict_[enemyToAdd];
    ++enemiesInFenceAmount_;
}

bool BossFenceEnemiesService::RemoveFenceEnemy(EnemyType enemyToRemove) {
    const auto found = enemiesInFenceDict_.find(enemyToRemove);
    if (found == enemiesInFenceDict_.end()) {
        return false;
    }
    // The last one of a kind erases its entry, so the map holds only counts of 1 or more and a
    // further removal returns false.
    if (found->second <= 1) {
        enemiesInFenceDict_.erase(found);
    } else {
        --found->second;
    }
    --enemiesInFenceAmount_;
    return true;
}

int BossFenceEnemiesService::EnemiesInFence(EnemyType kind) const {
    const auto found = enemiesInFenceDict_.find(kind);
    return found != enemiesInFenceDict_.end() ? found->second : 0;
}

void BossFenceEnemiesService::HandleEnemyDied(const EnemyDiedEvent& e) {
    const EnemyDamageable* const died = e.DiedEnemyDamageable();
    if (died == nullptr) {
        return;
    }
    // Counted under the kind of the entry it was spawned from.
    const std::shared_ptr<const EnemyConfig>& entry = died->EnemyConfigOfLife();
    // Without a spawn entry the damageable's own kind is used instead.
    const EnemyType kind = entry != nullptr ? entry->type : died->AttachedEnemyType();
    // The death of an uncounted kind never brings the fence down. With two counted, the first
    // death leaves 1 and the fence stands; the second leaves 0 and removes it.
    if (RemoveFenceEnemy(kind) && enemiesInFenceAmount_ <= 0) {
        if (BossFenceService* const fences = bossFenceService_.Get()) {
            fences->RemoveBossFence();
        }
    }
}

} // namespace vexium
