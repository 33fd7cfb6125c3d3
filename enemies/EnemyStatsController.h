#pragma once

#include "enemies/EnemyStatsSO.h"
#include "enemies/shared/ICreatureInitialize.h"
#include "enemies/shared/LocationEnemiesParamsModifiers.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

class EnemyMultipliersControlService;
class GameplayStatsController;
struct EnemyLocationMultiplierSo;

// Turns the kind's base stats into the stats of one life: the run's enemy percentages make the
// enemy stronger, and the spawn entry's modifiers (or, without them, the active location's
// multipliers) scale health and damage; the location's gold multiplier scales the hidden gold. Recomputed at
// every initialisation, so a change of the run's percentages reaches enemies spawned afterwards, not the
// living ones.
class EnemyStatsController : public engine::Component, public ICreatureInitialize {
public:
    // Template set-up.
    void SetEnemyStatsSO(std::shared_ptr<const EnemyStatsSO> stats) { enemyStatsSO_ = std::move(stats); }
    // The kind's base stats (defaults when the template names none).
    const EnemyStatsSO& EnemyStats() const;

    // The spawn's modifiers, or none; kept until the next spawn replaces them.
    void LocateEnemyLocationModifiers(std::shared_ptr<const LocationEnemiesParamsModifiers> modifiers) {
        locationEnemyParamsModifiers_ = std::move(modifiers);
    }

    // Computes this life's values: hidden gold, damage, move speed, attack speed, maximum health.
    // An attack interval below 0 or a move speed below 0 (run percentages beyond ±100) is held at 0;
    // the first such clamp of this enemy is logged.
    void InitializeOnEnable() override;

    int HiddenGoldAmount() const { return hiddenGoldAmount_; }
    int Damage() const { return damage_; }
    float MoveSpeed() const { return moveSpeed_; }
    void SetMoveSpeed(float moveSpeed) { moveSpeed_ = moveSpeed; }
    float AttackSpeed() const { return attackSpeed_; }
    int MaxHP() const { return maxHp_; }
    // Passed through from the base stats.
    EnemyDeathType DeathType() const { return EnemyStats().deathType; }
    float PoofSize() const { return EnemyStats().poofSize; }
    vexium::ExperienceLootType ExperienceLootType() const { return EnemyStats().experienceLootType; }

    // The run in progress, whose numbers it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    // Holds a stat that would turn negative at 0, reporting the first clamp.
    float ClampNotBelowZero(float value, const char* statName, float percent);

    std::shared_ptr<const EnemyStatsSO> enemyStatsSO_;
    engine::Ref<GameplayStatsController> statsController_;
    engine::Ref<EnemyMultipliersControlService> enemyMultipliersControlService_;
    std::shared_ptr<const EnemyLocationMultiplierSo> activeLocationMultiplier_;
    int hiddenGoldAmount_ = 0;
    int damage_ = 0;
    float moveSpeed_ = 0.0f;
    float attackSpeed_ = 0.0f;
    int maxHp_ = 0;
    std::shared_ptr<const LocationEnemiesParamsModifiers> locationEnemyParamsModifiers_;
    bool initialized_ = false;
    bool clampReported_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
