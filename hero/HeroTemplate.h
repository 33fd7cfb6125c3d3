#pragma once

#include "core/channels/EventCameraShake.h"
#include "core/channels/EventCameraShakeConfig.h"
#include "core/channels/EventGainHealth.h"
#include "core/channels/EventHaptic.h"
#include "core/channels/EventLevelUp.h"
#include "core/channels/EventWeaponCooldown.h"
#include "core/channels/EventWorldText.h"
#include "core/channels/IntEventChannelSO.h"
#include "core/input/InputReaderSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "flow/run/RunContext.h"
#include "hero/HeroStatsSO.h"

#include <functional>
#include <memory>
#include <vector>

namespace vexium {

class HeroController;
class HeroDamageable;
class HeroStatsController;

// The hero's run-power parts (its augments), which sit above the hero and which the game's
// composition hands over. `add` puts their components on the hero's root right after its
// controller; `connect`, once the rest of the hero is made, wires them to the hero's parts and
// returns those that the hero's creature initialiser runs after the controller, in that order.
struct HeroPowerParts {
    std::function<void(engine::GameObject& root)> add;
    std::function<std::vector<engine::Ref<engine::Component>>(
        engine::GameObject& root, HeroController& controller, HeroStatsController& stats,
        HeroDamageable& damageable)>
        connect;
};

// What the hero's template is wired to: its base stats, the shared input reader and the channels
// its damage intake talks over.
struct HeroTemplateAssets {
    std::shared_ptr<const HeroStatsSO> heroStats;
    std::shared_ptr<InputReaderSO> inputReader;
    std::shared_ptr<EventGainHealth> gainHealthEvent;
    std::shared_ptr<EventWorldText> eventWorldText;
    std::shared_ptr<EventHaptic> hapticEvent;
    std::shared_ptr<EventCameraShake> cameraShake;
    EventCameraShakeConfig cameraShakeConfig;
    // The level-ups the hero's effect and tooltip react to, the tutorial's call for the tooltip,
    // and the weapons' reload starts its bars show.
    std::shared_ptr<EventLevelUp> levelUpEvent;
    std::shared_ptr<IntEventChannelSO> startTutorialEvent;
    std::shared_ptr<EventWeaponCooldown> wpCooldown;
    // The run in progress, whose numbers the hero's stats read.
    std::shared_ptr<const RunContext> run;
    // Without them the hero carries no run powers.
    HeroPowerParts powers;
};

// The hero's template:
//   Hero           tag "Player": a dynamic body and its solid circle; controller, stats, movement and
//                  run-power hooks
//     Model        the picture and its animator, mirrored by the movement
//     Damageable   the contact trigger and the damage intake
//     Shooter      the holder of the weapons
//     WeaponRange, DoubleRange  the weapon's range triggers; ShootArea the ring that shows the range
//     SingleWeapon, DoubleWeapon
//     HealthBar      the health and shield bars and the two reload bars
//     LevelUpEffect, Tooltip  shown by a level-up and by the tutorial
//     BulletCounter  the three ammo counters
//     Augments       the run's augment objects
//     Initializer    the creature initialiser, last so the rest is active when it runs
engine::Prefab HeroTemplate(HeroTemplateAssets assets);

} // namespace vexium
