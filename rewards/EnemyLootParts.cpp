/*
 * Makes the hook that equips an enemy template with its loot components. The hook looks up the
 * controller, stats and damageable on the root and wires the new parts to them, so it must run
 * after those have been added.
 */
#include "rewards/EnemyLootParts.h"

#include "enemies/EnemyController.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyStatsController.h"
#include "engine/core/GameObject.h"
#include "rewards/EnemyDiedRandomLootSpawnControl.h"
#include "rewards/EnemyHiddenLootSystemControl.h"
#include "rewards/EnemyLootSpawnProvider.h"
#include "rewards/PresetLootDropControl.h"

#include <utility>

namespace vexium {

EnemyPrefabFactory::PartsHook EnemyLootParts(EnemyLootAssets assets) {
    // The assets move into the hook, which can then serve many templates. Each call copies the
    // shared pointers out and leaves the hook's own in place.
    return [assets = std::move(assets)](engine::GameObject& root, const EnemyTemplate& enemyTemplate) {
        EnemyController* const controller = root.GetComponent<EnemyController>();
        EnemyStatsController* const stats = root.GetComponent<EnemyStatsController>();
        EnemyDamageable* const damageable =
            controller != nullptr ? controller->AttachedEnemyDamageable() : nullptr;
        // All or nothing: if one of the three is absent, the enemy gets no loot parts at all.
        if (controller == nullptr || stats == nullptr || damageable == nullptr) {
            return;
        }
        if (assets.presetLoot) {
            if (std::shared_ptr<const PresetLootContainerSo> container =
                    assets.presetLoot->Find(enemyTemplate.enemyType)) {
                // The table and the run are set before the provider is attached, because the
                // provider's Awake initializes this drop.
                PresetLootDropControl& drop = root.AddComponent<PresetLootDropControl>();
                drop.SetPresetLootContainer(std::move(container));
                drop.SetRunContext(assets.run);
                root.AddComponent<EnemyLootSpawnProvider>().SetParts(*damageable, drop);
            }
        }
        root.AddComponent<EnemyDiedRandomLootSpawnControl>().SetParts(*controller, *damageable);
        root.AddComponent<EnemyHiddenLootSystemControl>().SetParts(*stats, *damageable, assets.gainCoins);
    };
}

} // namespace vexium
