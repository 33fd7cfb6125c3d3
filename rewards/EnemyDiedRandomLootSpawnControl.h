#pragma once

#include "enemies/EnemyController.h"
#include "enemies/shared/Damageable.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>

namespace vexium {

class LocationsDataService;
class LootSpawnZoneRandomService;
class RandomLocationLootControlService;
struct EnemyConfig;

// What an enemy's kind drops at its death, by the first rule that fits: the Treasure Hunter boss
// three heaps of gold that grow with the Treasure Hunter level, an elite a magnet, a mini-boss a
// lucky case where it fell and a health pickup nearby; any other enemy, in the normal game mode
// only, takes its chance in the location's random loot.
class EnemyDiedRandomLootSpawnControl : public engine::Component {
public:
    static constexpr int TreasureHunterGoldBase = 400;
    static constexpr int TreasureHunterGoldDrops = 3;
    static constexpr int MiniBossLuckyCasePrizes = 3;
    static constexpr int MiniBossHealth = 50;

    // The gold of each of the Treasure Hunter boss's three heaps at that level.
    static int TreasureHunterGold(int treasureHunterLevel);

    // Template set-up.
    void SetParts(EnemyController& enemyController, Damageable& attachedDamageable) {
        enemyController_ = enemyController;
        attachedDamageable_ = attachedDamageable;
    }

protected:
    // Fetches the random loot, the locations record and the drop points.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDied(std::shared_ptr<const EnemyConfig> enemyConfig);

    engine::Ref<EnemyController> enemyController_;
    engine::Ref<Damageable> attachedDamageable_;
    engine::Ref<RandomLocationLootControlService> randomLocationLootControlService_;
    engine::Ref<LocationsDataService> locationsDataService_;
    engine::Ref<LootSpawnZoneRandomService> spawnZoneRandomService_;
};

} // namespace vexium
