#pragma once

#include "core/events/ListenerToken.h"
#include "core/types/EnemyType.h"
#include "enemies/EffectType.h"
#include "enemies/shared/EnemyConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "flow/GameAssets.h"

#include <memory>
#include <string>
#include <vector>

namespace vexium {
class EnemyController;
class EnemyDamageable;
class EnemyDiedEvent;
class EnemySpawnSystem;
} // namespace vexium

namespace vexium_app {

// So many enemies of one kind.
struct EnemyPlacementOrder {
    vexium::EnemyType type = vexium::EnemyType::Bluo;
    int count = 0;
};

struct EnemyPlacementParseResult {
    std::vector<EnemyPlacementOrder> orders;
    // "--enemy-effects": status effects the placed enemies are given over and over.
    std::vector<vexium::EffectType> effects;
    // The arguments that are not this option's, in their order.
    std::vector<std::string> rest;
    std::string error;
};

// "--place-enemies Bluo:3,EliteBluo" (a count of 1 when none is given), and with it
// "--enemy-effects Flaming,Freeze".
EnemyPlacementParseResult ParseEnemyPlacement(const std::vector<std::string>& args);
std::string EnemyPlacementUsage();

// For runs without a player: once a run is live and its hero stands, places the ordered enemies in
// a ring around the hero, within the weapon's reach, made from their kinds' templates; reports each
// death in the log, and switches a dead enemy off the way a pool takes it back; puddlers leave their
// puddles from the spawner's pools as the spawner's own puddlers do. With effects to
// show, it gives every placed enemy still alive each of them every few seconds, with the strength
// and time a power would give them (no power gives any yet).
class EnemyPlacement : public engine::Component {
public:
    // Within the pistol's reach and inside the portrait view round the hero.
    static constexpr float RingRadius = 2.4f;
    static constexpr float EffectsPeriod = 4.0f;

    // The enemies show their texts and fire their shots over the game's own channels, as spawned
    // ones do.
    EnemyPlacement(std::vector<EnemyPlacementOrder> orders, std::shared_ptr<const vexium::GameAssets> assets,
                   std::vector<vexium::EffectType> effects = {})
        : orders_(std::move(orders)), assets_(std::move(assets)), effects_(std::move(effects)) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PlaceWhenTheRunStands();
    engine::Routine GiveEffects();
    void Place(vexium::EnemyController& enemy, std::shared_ptr<const vexium::EnemyConfig> entry);
    void OnEnemyDied(const vexium::EnemyDiedEvent& died);

    std::vector<EnemyPlacementOrder> orders_;
    std::shared_ptr<const vexium::GameAssets> assets_;
    std::vector<vexium::EffectType> effects_;
    vexium::ListenerToken token_;
    std::vector<engine::Ref<vexium::EnemyDamageable>> placedEnemies_;
    // The run's spawner, whose puddle pools the placed puddlers use.
    engine::Ref<vexium::EnemySpawnSystem> spawner_;
    int placed_ = 0;
    int died_ = 0;
};

} // namespace vexium_app
