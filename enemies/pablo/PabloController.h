#pragma once

#include "enemies/pablo/PabloRadiusStatsSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"

#include <array>
#include <memory>
#include <unordered_set>
#include <utility>

namespace vexium {

class EnemyDamageable;
class HeroDamageable;

// Pablo's aura, drawn round it: every 1.5 s it heals the enemies in the circle (itself too, when
// one of its own colliders lies in it) and then itself by a share of their maximum health, and
// every 0.15 s it hurts the hero when the hero is inside. The searches reuse fixed buffers, so a
// pulse allocates nothing.
class PabloController : public engine::Component {
public:
    static constexpr float HealPulseSeconds = 1.5f;
    static constexpr float HeroPulseSeconds = 0.15f;
    static constexpr std::size_t SearchCapacity = 50;

    // Template set-up: Pablo's own damage intake, the circle the searches use (its radius is set on
    // each enable) and the visible circle.
    void SetParts(std::shared_ptr<const PabloRadiusStatsSO> stats, EnemyDamageable& pabloDamageable,
                  engine::CircleCollider2D& rangeCollider, engine::GameObject& pabloRange) {
        pabloRadiusStatsSO_ = std::move(stats);
        pabloDamageable_.Reset(&pabloDamageable);
        rangeCollider_.Reset(&rangeCollider);
        pabloRange_.Reset(&pabloRange);
    }

protected:
    void OnEnable() override;

private:
    engine::Routine PabloEnemyRadiusRoutine();
    engine::Routine PabloHeroRadiusRoutine();
    void GetEnemiesInRadius();
    void HealTargetsInRadius();
    void GetHeroInRadius();
    void DamageTargetsInRadius();
    // Fills the buffer with what lies in the circle; how many were found.
    int Search(std::array<engine::Collider2D*, SearchCapacity>& buffer) const;

    std::shared_ptr<const PabloRadiusStatsSO> pabloRadiusStatsSO_ =
        std::make_shared<const PabloRadiusStatsSO>();
    engine::Ref<EnemyDamageable> pabloDamageable_;
    engine::Ref<engine::CircleCollider2D> rangeCollider_;
    engine::Ref<engine::GameObject> pabloRange_;
    std::unordered_set<EnemyDamageable*> enemiesInRangeHashSet_;
    std::array<engine::Collider2D*, SearchCapacity> enemiesColliders_{};
    int enemiesTargetsCount_ = 0;
    std::unordered_set<HeroDamageable*> heroInRangeHashSet_;
    std::array<engine::Collider2D*, SearchCapacity> heroCollider_{};
    int heroTarget_ = 0;
};

} // namespace vexium
