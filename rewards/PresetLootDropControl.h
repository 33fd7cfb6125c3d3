#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "flow/run/RunContext.h"
#include "hero/LootRewardType.h"
#include "rewards/PresetLootContainerSo.h"
#include "rewards/PresetLootInfoSo.h"

#include <memory>
#include <utility>

namespace vexium {

class LootSpawnService;
class LootSpawnZoneRandomService;
struct EnemyConfig;

// The fixed drops of an enemy kind that carries a preset table: at each death, one drop of every
// loot kind of the location's table, each at its own point around the enemy. The golden Greno
// kinds take their amounts from their spawn entry instead.
class PresetLootDropControl : public engine::Component {
public:
    // Template set-up.
    void SetPresetLootContainer(std::shared_ptr<const PresetLootContainerSo> container) {
        presetLootContainer_ = std::move(container);
    }

    // Once, when the enemy object is made: fetches the spawn services and takes the table of the
    // location active at that moment.
    void Initialize();
    // The drops of one death at the enemy's place; nothing before Initialize.
    void SpawnDrop(const std::shared_ptr<const EnemyConfig>& enemyConfig);
    void SpawnLoot(LootRewardType kind, engine::Vector2 position, int amount);

    const PresetLootInfoSo* ActiveLootInformation() const { return activeLootInformation_.get(); }

    // The run in progress, whose location it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    std::shared_ptr<const PresetLootContainerSo> presetLootContainer_;
    engine::Ref<LootSpawnService> lootSpawnService_;
    engine::Ref<LootSpawnZoneRandomService> spawnZoneRandomService_;
    std::shared_ptr<const PresetLootInfoSo> activeLootInformation_;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
