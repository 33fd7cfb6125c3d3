#pragma once

#include "core/channels/EventEnemyDied.h"
#include "core/collections/GenericDictionary.h"
#include "core/events/ListenerToken.h"
#include "core/types/EnemyDeathType.h"
#include "enemies/DeathAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"

#include <map>
#include <memory>

namespace engine {
class Transform;
}

namespace vexium {

// Plays a death poof where each enemy died: a pooled animation of the colour its death names,
// scaled by its poof size. One pool per colour that has a template; a colour without one shows
// nothing. The end of a run lets go of the idle poofs; those still playing finish and come back.
class EnemyDeathSpawnSystem : public engine::Component {
public:
    using Templates = GenericDictionary<EnemyDeathType, engine::Prefab>;

    // Scene set-up, before the component starts.
    void SetSpawnTransform(engine::Transform& spawnTransform);
    void SetEnemyDiedChannel(std::shared_ptr<EventEnemyDied> enemyDied) { enemyDied_ = std::move(enemyDied); }
    void SetDeathAnimationsTemplates(Templates templates) {
        deathAnimationsTemplatesDict_ = std::move(templates);
    }

    // One pool for each colour that has a template.
    void InitializePool();
    void ConstructAnimationPool(EnemyDeathType type);
    void EnemyDied(const void* sender, const EventEnemyDiedConfig& e);
    void GameManager_OnGameFinishedEvent();

    // Poofs a colour's pool made and has not let go of (idle or playing), and its idle ones; 0
    // without a pool.
    struct PoolCounts {
        std::size_t all = 0;
        std::size_t idle = 0;
    };
    PoolCounts CountsOf(EnemyDeathType type) const;
    bool HasPool(EnemyDeathType type) const { return deathAnimationsPoolsDict_.contains(type); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ColourPool {
        std::unique_ptr<engine::ObjectPool<DeathAnimation>> pool;
        // The pool's listening to its poofs' release events.
        ListenerToken releaseToken;
    };

    DeathAnimation* Create(EnemyDeathType type);

    engine::Ref<engine::GameObject> spawnTransform_;
    std::shared_ptr<EventEnemyDied> enemyDied_;
    Templates deathAnimationsTemplatesDict_;
    std::map<EnemyDeathType, ColourPool> deathAnimationsPoolsDict_;
    ListenerToken gameFinishedToken_;
};

} // namespace vexium
