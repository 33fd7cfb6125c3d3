#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "powers/augments/AugmentBase.h"
#include "powers/brainderailleur/BrainDerailleurConfigSo.h"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class BrainDerailleurSignalAnimation;
class EnemyDamageable;
class GotProjectileDamageEvent;

// BrainDerailleur: a hit may turn the enemy round, and a short real-time moment later every enemy
// near it (the nearest few, the struck one among them), each signalled from it at once.
class BrainDerailleurAugmentControl : public AugmentBase {
public:
    static constexpr std::size_t TargetsCacheSize = 50;

    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetBrainDerailleurConfig(std::shared_ptr<const BrainDerailleurConfigSo> config) {
        brainDerailleurConfig_ = std::move(config);
    }
    void SetSignalAnimationTemplate(PoolTemplateRef signalTemplate) {
        signalAnimationTemplate_ = std::move(signalTemplate);
    }

    float ProcChance() const { return procChance_; }
    float EffectTime() const { return effectTime_; }
    // Spreads signalled and not landed yet, and the signals they show.
    std::size_t PendingSpreads() const { return delayTweenQueue_.size(); }
    std::size_t ShownSignals() const { return spawnedSignalsQueue_.size(); }

protected:
    void OnDisable() override;

private:
    // An enemy and the life it was in when the spread chose it: one that died and came back from
    // its pool before the spread lands is another enemy.
    struct SpreadTarget {
        engine::Ref<EnemyDamageable> enemy;
        unsigned lifeNumber = 0;
    };

    void HandleEnemyGotHeroDamage(const GotProjectileDamageEvent& e);
    void Spread(EnemyDamageable& struck);
    void ShowSignal(engine::Vector2 center, engine::Vector2 target);
    void LandSpread(const std::vector<SpreadTarget>& targets, std::size_t signals);
    void Derail(EnemyDamageable& enemy) const;

    std::shared_ptr<const BrainDerailleurConfigSo> brainDerailleurConfig_ =
        std::make_shared<const BrainDerailleurConfigSo>();
    PoolTemplateRef signalAnimationTemplate_;
    std::array<engine::Collider2D*, TargetsCacheSize> enemiesTargetsCache_{};
    // Every spread waits the same time, so the oldest pending call and the oldest signals always
    // belong to the spread that lands next.
    std::deque<engine::Tween> delayTweenQueue_;
    std::deque<engine::Ref<BrainDerailleurSignalAnimation>> spawnedSignalsQueue_;
    float procChance_ = 0.0f;
    float effectTime_ = 0.0f;
};

} // namespace vexium
