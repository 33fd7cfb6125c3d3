/*
 * Links an enemy's death to its preset drop. Awake initializes the drop control, and OnDied,
 * subscribed from OnEnable until OnDisable, asks it to spawn. The paired subscription keeps an
 * enemy that is switched off and on again from dropping twice.
 */
#include "rewards/EnemyLootSpawnProvider.h"

#include "rewards/PresetLootDropControl.h"

namespace vexium {

void EnemyLootSpawnProvider::Awake() {
    if (PresetLootDropControl* const drop = presetLootDropControl_.Get()) {
        drop->Initialize();
    }
}

void EnemyLootSpawnProvider::OnEnable() {
    if (Damageable* const damageable = attachedDamageable_.Get()) {
        damageable->OnDiedEvent.AddListener(this, &EnemyLootSpawnProvider::OnDied);
    }
}

void EnemyLootSpawnProvider::OnDisable() {
    if (Damageable* const damageable = attachedDamageable_.Get()) {
        damageable->OnDiedEvent.RemoveListener(this, &EnemyLootSpawnProvider::OnDied);
    }
}

void EnemyLootSpawnProvider::OnDied(std::shared_ptr<const EnemyConfig> enemyConfig) {
    if (PresetLootDropControl* const drop = presetLootDropControl_.Get()) {
        drop->SpawnDrop(enemyConfig);
    }
}

} // namespace vexium
