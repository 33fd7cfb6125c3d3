#pragma once

#include "core/events/IObserverEvent.h"
#include "enemies/EnemyController.h"
#include "engine/core/Object.h"

namespace vexium {

// An enemy was handed out by its pool and is about to take the field.
class EnemySpawnedEvent : public IObserverEvent {
public:
    explicit EnemySpawnedEvent(vexium::EnemyController& enemyController)
        : enemyController_(enemyController) {}

    // nullptr once the enemy's object is destroyed.
    vexium::EnemyController* EnemyController() const { return enemyController_.Get(); }

private:
    engine::Ref<vexium::EnemyController> enemyController_;
};

} // namespace vexium
