/*
 * Computes one enemy's stats at each initialisation from the kind's base values, the run's
 * percentages and either the spawn's modifiers or the location's multipliers. The run's statistics
 * and the multiplier service are looked up once and kept, while the percentages and the active
 * location's entry are read again every time. The arithmetic lives in EnemyStatsFormulas; this
 * code picks the inputs and holds negative speeds at 0.
 */
#include "enemies/EnemyStatsController.h"

#include "core/services/ServicesContainer.h"
#include "enemies/EnemyLocationMultiplierSo.h"
#include "enemies/EnemyMultipliersControlService.h"
#include "enemies/EnemyStatsFormulas.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "flow/run/GameplayStatsController.h"

#include <string>

namespace vexium {

const EnemyStatsSO& EnemyStatsController::EnemyStats() const {
    // A static fallback lets the function return a reference that stays valid. Its health, damage
    // and speeds are 0, but its hidden gold is 2.
    static const EnemyStatsSO defaults;
    return enemyStatsSO_ ? *enemyStatsSO_ : defaults;
}

void EnemyStatsController::InitializeOnEnable() {
    if (!initialized_) {
        // The run context must be set before the first initialisation, because this lookup is not
        // repeated.
        statsController_ = run_ ? run_->stats : nullptr;
        enemyMultipliersControlService_ = ServicesContainer::GetService<EnemyMultipliersControlService>();
        initialized_ = true;
    }
    const EnemyMultipliersControlService* const multipliers = enemyMultipliersControlService_.Get();
    // Read on every initialisation, so a reused enemy follows the run into another location.
    activeLocationMultiplier_ = multipliers != nullptr ? multipliers->GetActiveLocationMultiplier() : nullptr;

    // Without the run's statistics (an enemy placed outside a run) every percentage is 0.
    const GameplayStatsController* const run = statsController_.Get();
    const float damagePercent = run != nullptr ? run->enemyDamage : 0.0f;
    const float moveSpeedPercent = run != nullptr ? run->enemyMoveSpeed : 0.0f;
    const float attackSpeedPercent = run != nullptr ? run->enemyAttackSpeed : 0.0f;
    const float maxHpPercent = run != nullptr ? run->enemyMaxHP : 0.0f;

    // The spawn's modifiers replace the location's multipliers; the two never combine.
    const LocationEnemiesParamsModifiers* const modifiers = locationEnemyParamsModifiers_.get();
    const EnemyLocationMultiplierSo* const location = activeLocationMultiplier_.get();
    const float damageMultiplier = modifiers != nullptr  ? modifiers->DamageModifier()
                                   : location != nullptr ? location->DamageMultiplier()
                                                         : 1.0f;
    const float hpMultiplier = modifiers != nullptr  ? modifiers->HPModifier()
                               : location != nullptr ? location->HPMultiplier()
                                                     : 1.0f;
    // Gold ignores the spawn's modifiers, so the location's multiplier applies even when they
    // replace those for damage and health.
    const float goldMultiplier = location != nullptr ? location->GoldMultiplier() : 1.0f;

    const EnemyStatsSO& stats = EnemyStats();
    hiddenGoldAmount_ = EnemyStatsFormulas::HiddenGold(stats.hiddenGoldAmount, goldMultiplier);
    damage_ = EnemyStatsFormulas::Damage(stats.damage, damagePercent, damageMultiplier);
    moveSpeed_ = ClampNotBelowZero(EnemyStatsFormulas::MoveSpeed(stats.moveSpeed, moveSpeedPercent),
                                   "move speed", moveSpeedPercent);
    // A 2-second interval at 120 % would become 2 − 2.4 = −0.4, which is held at 0.
    attackSpeed_ = ClampNotBelowZero(EnemyStatsFormulas::AttackSpeed(stats.attackSpeed, attackSpeedPercent),
                                     "attack interval", attackSpeedPercent);
    maxHp_ = EnemyStatsFormulas::MaxHP(stats.maxHP, maxHpPercent, hpMultiplier);
}

float EnemyStatsController::ClampNotBelowZero(float value, const char* statName, float percent) {
    if (value >= 0.0f) {
        return value;
    }
    // One flag serves both stats and is not reset between lives, so an enemy logs at most one
    // clamp.
    if (!clampReported_) {
        clampReported_ = true;
        engine::Log::Warning("Enemy stats: " + GetGameObject().Name() + "'s " + statName +
                             " would be negative at a run percentage of " + std::to_string(percent) +
                             "; held at 0");
    }
    return 0.0f;
}

} // namespace vexium
