#include "enemies/EnemyStatsController.h"

#include "enemies/EnemyStatsFormulas.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <string>

namespace vexium {

const EnemyStatsSO& EnemyStatsController::EnemyStats() const {
    static const EnemyStatsSO defaults;
    return enemyStatsSO_ ? *enemyStatsSO_ : defaults;
}

void EnemyStatsController::InitializeOnEnable() {
    // The run's enemy percentages, in percent; they join with the run's statistics.
    const float damagePercent = 0.0f;
    const float moveSpeedPercent = 0.0f;
    const float attackSpeedPercent = 0.0f;
    const float maxHpPercent = 0.0f;

    const LocationEnemiesParamsModifiers* const modifiers = locationEnemyParamsModifiers_.get();
    const float damageMultiplier = modifiers != nullptr ? modifiers->DamageModifier() : 1.0f;
    const float hpMultiplier = modifiers != nullptr ? modifiers->HPModifier() : 1.0f;
    const float goldMultiplier = 1.0f;

    const EnemyStatsSO& stats = EnemyStats();
    hiddenGoldAmount_ = EnemyStatsFormulas::HiddenGold(stats.hiddenGoldAmount, goldMultiplier);
    damage_ = EnemyStatsFormulas::Damage(stats.damage, damagePercent, damageMultiplier);
    moveSpeed_ = ClampNotBelowZero(EnemyStatsFormulas::MoveSpeed(stats.moveSpeed, moveSpeedPercent),
                                   "move speed", moveSpeedPercent);
    attackSpeed_ = ClampNotBelowZero(EnemyStatsFormulas::AttackSpeed(stats.attackSpeed, attackSpeedPercent),
                                     "attack interval", attackSpeedPercent);
    maxHp_ = EnemyStatsFormulas::MaxHP(stats.maxHP, maxHpPercent, hpMultiplier);
}

float EnemyStatsController::ClampNotBelowZero(float value, const char* statName, float percent) {
    if (value >= 0.0f) {
        return value;
    }
    if (!clampReported_) {
        clampReported_ = true;
        engine::Log::Warning("Enemy stats: " + GetGameObject().Name() + "'s " + statName +
                             " would be negative at a run percentage of " + std::to_string(percent) +
                             "; held at 0");
    }
    return 0.0f;
}

} // namespace vexium
