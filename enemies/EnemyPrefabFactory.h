#pragma once

#include "core/channels/EventBossBar.h"
#include "core/channels/EventEnemyDied.h"
#include "core/channels/EventWorldText.h"
#include "enemies/EnemyTemplate.h"
#include "engine/core/Prefab.h"

#include <functional>
#include <memory>

namespace vexium {

// The shared channels every enemy talks over.
struct EnemyChannels {
    std::shared_ptr<EventEnemyDied> enemyDied;
    std::shared_ptr<EventWorldText> eventWorldText;
    std::shared_ptr<EventBossBar> bossBarEvent;
};

// Builds the scene-object template of one enemy kind:
//   <kind>       EnemyController, its initialiser (stats, then damage intake), stats, visual parts,
//                a kinematic body
//     Body       the picture (the kind's look) and its animator
//     HitBox     tag "Enemy" on the "Enemy" layer: the trigger circle and the damage intake
//     Spotlight  the target spotlight, hidden
//     EliteHpBar elites only
// Parts that other subsystems hang on every enemy (its loot) are added last, by `addParts`.
class EnemyPrefabFactory {
public:
    using PartsHook = std::function<void(engine::GameObject& root, const EnemyTemplate& enemyTemplate)>;

    EnemyPrefabFactory() = delete;

    static engine::Prefab Make(const EnemyTemplate& enemyTemplate, const EnemyChannels& channels,
                               PartsHook addParts = {});
};

} // namespace vexium
