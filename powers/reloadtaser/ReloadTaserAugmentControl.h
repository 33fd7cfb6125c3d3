#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "powers/augments/AugmentBase.h"
#include "powers/reloadtaser/ReloadTaserAugmentConfigSo.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class CharacterFromEmptyReloadEvent;
class EnemyDamageable;
class HeroController;
class ReloadTaserSignalAnimation;

// ReloadTaser: when a weapon of the hero starts reloading from an empty clip, by chance the enemies
// nearest the hero within the first weapon's range are shown an electric signal and, a short
// real-time moment later, stunned with the level's damage. Never ready; it acts through its listener.
class ReloadTaserAugmentControl : public AugmentBase {
public:
    static constexpr std::size_t kEnemiesTargetsCacheSize = 50;

    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up: the tuning and the pooled signal.
    void SetReloadTaserConfig(std::shared_ptr<const ReloadTaserAugmentConfigSo> config) {
        reloadTaserConfig_ = std::move(config);
    }
    void SetSignalTemplate(PoolTemplateRef signalTemplate) { signalTemplate_ = std::move(signalTemplate); }

    float ProcChance() const { return procChance_; }
    int DamageAmount() const { return damageAmount_; }
    // Procs whose stuns have not landed yet, and the signals on screen.
    std::size_t PendingProcs() const { return pendingProcs_.size(); }
    std::size_t SignalsShown() const { return spawnedSignalsQueue_.size(); }

    // The enemies a proc stuns: the `targetsAmount` nearest to the hero, nearest first (equal
    // distances keep the query's order), or all of them in the query's order when there are no more.
    static std::vector<EnemyDamageable*> NearestTargets(std::vector<EnemyDamageable*> found,
                                                        engine::Vector2 heroPosition, int targetsAmount);

protected:
    void OnDisable() override;

private:
    // The enemy and the life a signal was aimed at.
    struct StunTarget {
        engine::Ref<EnemyDamageable> enemy;
        unsigned lifeNumber = 0;
    };

    void HandleCharacterReload(const CharacterFromEmptyReloadEvent& e);
    void SpawnSignal(engine::Vector2 from, engine::Vector2 to);
    void EndProc(const std::vector<StunTarget>& targets);

    std::shared_ptr<const ReloadTaserAugmentConfigSo> reloadTaserConfig_ =
        std::make_shared<const ReloadTaserAugmentConfigSo>();
    PoolTemplateRef signalTemplate_;
    std::array<engine::Collider2D*, kEnemiesTargetsCacheSize> enemiesTargetsCache_{};
    // One delayed call per proc; all delays are equal, so the oldest is always the next to end.
    std::deque<engine::Tween> pendingProcs_;
    std::deque<engine::Ref<ReloadTaserSignalAnimation>> spawnedSignalsQueue_;
    engine::Ref<HeroController> heroController_;
    float procChance_ = 0.0f;
    int damageAmount_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
