#pragma once

#include "enemies/EnemyDamageType.h"
#include "enemies/EnemyStatsSO.h"
#include "enemies/EnemyType.h"

#include <memory>
#include <string>

namespace vexium {

// Which damage intake a kind's hit box carries.
enum class EnemyDamageableKind {
    // The ordinary one.
    Enemy,
    // The dividing boss's pieces: invincible for a moment after each spawn.
    Dividor,
};

// One enemy kind as its data file describes it: the template's own values and the kind's base
// stats.
struct EnemyTemplate {
    EnemyType enemyType = EnemyType::Undefined;
    bool isBoss = false;
    bool isMiniBoss = false;
    bool isElite = false;
    EnemyDamageType damageType = EnemyDamageType::Melee;
    bool unavailableToKillByEvents = false;
    EnemyDamageableKind damageable = EnemyDamageableKind::Enemy;
    // The hit box's radius in world units; the spotlight and the elite bar are sized by it.
    float colliderRadius = 0.4f;
    // The picture's name in the looks table, which gives its shape and size.
    std::string sprite;
    std::shared_ptr<const EnemyStatsSO> stats = std::make_shared<const EnemyStatsSO>();
};

} // namespace vexium
