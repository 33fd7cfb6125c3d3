#pragma once

#include "core/channels/EnemyShootChannels.h"
#include "core/channels/EventBossBar.h"
#include "core/channels/EventCameraShake.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "enemies/EnemyTemplate.h"
#include "engine/core/Prefab.h"
#include "flow/run/RunContext.h"

#include <functional>
#include <memory>

namespace vexium {

// The shared channels every enemy talks over.
struct EnemyChannels {
    std::shared_ptr<EventEnemyDied> enemyDied;
    std::shared_ptr<EventWorldText> eventWorldText;
    std::shared_ptr<EventBossBar> bossBarEvent;
    // The shakes of the kinds whose attacks shake the camera.
    std::shared_ptr<EventCameraShake> cameraShake = nullptr;
    // What the shooting kinds fire over.
    EnemyShootChannels shootChannels{};
    // The run in progress, whose hero and location the enemies read.
    std::shared_ptr<const RunContext> run = nullptr;
};

// The solid body's radius over the hit box's: the hit box reaches past the body, so a body pressed
// against a wall has its hit box on the wall.
inline constexpr float kEnemyBodyToHitBox = 0.8f;
// Damps what pushes in a crowd leave on a body that is not walking.
inline constexpr float kEnemyBodyDrag = 8.0f;

// Builds the scene-object template of one enemy kind:
//   <kind>       EnemyController, its initialiser (stats, then damage intake, then movement),
//                stats, visual parts, status effects, the movement (a chaser's with its ray-fan
//                navigation, or a wanderer's; none for kinds that move by their own part), and a
//                dynamic body that does not turn, with a solid circle on "EnemyBody" a little
//                inside the hit box, so enemies crowd against each other and walls
//     Body       the picture (the kind's look) and its animator
//     HitBox     tag "Enemy" on the "Enemy" layer: the trigger circle and the damage intake
//     Spotlight  the target spotlight, hidden
//     EliteHpBar elites only
//     WarningSign the shooting kinds' sign before a shot, hidden
//     PabloAura, PabloRange  Pablo's circle that its searches use and the one drawn round it
// Parts that other subsystems hang on every enemy (its loot) are added last, by `addParts`.
class EnemyPrefabFactory {
public:
    using PartsHook = std::function<void(engine::GameObject& root, const EnemyTemplate& enemyTemplate)>;

    EnemyPrefabFactory() = delete;

    static engine::Prefab Make(const EnemyTemplate& enemyTemplate, const EnemyChannels& channels,
                               PartsHook addParts = {});
};

} // namespace vexium
