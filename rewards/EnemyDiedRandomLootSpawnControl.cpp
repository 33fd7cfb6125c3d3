/*
 * Chooses and places the loot of a dying enemy. Awake looks up the services, and OnEnable and
 * OnDisable add and remove OnDied on the Damageable given through SetParts, which therefore has to
 * be called before the component is enabled. OnDied follows a single branch and hands its drops to
 * the random loot service.
 */
#include "rewards/EnemyDiedRandomLootSpawnControl.h"

#include "core/services/ServicesContainer.h"
#include "data/locations/LocationsDataService.h"
#include "enemies/shared/EnemyConfig.h"
#include "flow/run/GameMode.h"
#include "flow/run/RunLifecycle.h"
#include "rewards/LootSpawnZoneRandomService.h"
#include "rewards/RandomLocationLootControlService.h"

namespace vexium {

int EnemyDiedRandomLootSpawnControl::TreasureHunterGold(int treasureHunterLevel) {
    // The integer division makes the gold rise in steps: levels 0 to 8 give 400, level 9 gives 400
    // + 400 * 1 = 800, and level 19 gives 1200.
    return TreasureHunterGoldBase + TreasureHunterGoldBase * ((treasureHunterLevel + 1) / 10);
}

void EnemyDiedRandomLootSpawnControl::Awake() {
    randomLocationLootControlService_ = ServicesContainer::GetService<RandomLocationLootControlService>();
    locationsDataService_ = ServicesContainer::GetService<LocationsDataService>();
    spawnZoneRandomService_ = ServicesContainer::GetService<LootSpawnZoneRandomService>();
}

void EnemyDiedRandomLootSpawnControl::OnEnable() {
    if (Damageable* const damageable = attachedDamageable_.Get()) {
        damageable->OnDiedEvent.AddListener(this, &EnemyDiedRandomLootSpawnControl::OnDied);
    }
}

void EnemyDiedRandomLootSpawnControl::OnDisable() {
    if (Damageable* const damageable = attachedDamageable_.Get()) {
        damageable->OnDiedEvent.RemoveListener(this, &EnemyDiedRandomLootSpawnControl::OnDied);
    }
}

void EnemyDiedRandomLootSpawnControl::OnDied(std::shared_ptr<const EnemyConfig> enemyConfig) {
    RandomLocationLootControlService* const randomLoot = randomLocationLootControlService_.Get();
    const Damageable* const damageable = attachedDamageable_.Get();
    const EnemyController* const controller = enemyController_.Get();
    // These three are required. The locations record and the drop zone are optional and have
    // fallbacks below.
    if (randomLoot == nullptr || damageable == nullptr || controller == nullptr) {
        return;
    }
    const engine::Vector3 at = controller->GetTransform().Position();
    const engine::Vector2 position{at.x, at.y};
    LootSpawnZoneRandomService* const zone = spawnZoneRandomService_.Get();
    // Asks for a new point at each call, so several drops of one death need not land on one
    // another. Without the zone service they fall where the enemy died.
    const auto dropPoint = [zone, position] {
        return zone != nullptr ? zone->GetRandomDropPosition(position) : position;
    };
    // An enemy placed without a spawn entry goes by its own kind.
    const EnemyType type = enemyConfig ? enemyConfig->type : controller->AttachedEnemyType();

    // Tested before the elite and mini-boss flags, so a Treasure Hunter carrying either flag still
    // drops gold alone.
    if (type == EnemyType::BossTreasureHunter) {
        const LocationsDataService* const locations = locationsDataService_.Get();
        // Without the locations record the level counts as 0, which makes three heaps of 400.
        const int amount = TreasureHunterGold(locations != nullptr ? locations->GetTreasureHunterLevel() : 0);
        for (int i = 0; i < TreasureHunterGoldDrops; ++i) {
            randomLoot->DropLoot(LootRewardType::Gold, dropPoint(), amount);
        }
    } else if (damageable->IsElite()) {
        randomLoot->DropLoot(LootRewardType::Magnet, dropPoint(), 1);
    } else if (damageable->IsMiniBoss()) {
        randomLoot->DropLoot(LootRewardType::LuckyTrain, position, MiniBossLuckyCasePrizes);
        randomLoot->DropLoot(LootRewardType::Health, dropPoint(), MiniBossHealth);
    } else if (RunLifecycle::Current().gameMode == GameMode::Common) {
        randomLoot->SpawnRandomLoot(controller->AttachedEnemyType(), position);
    }
}

} // namespace vexium
