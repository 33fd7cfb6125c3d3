#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace vexium {

class EnemyMovementController;

// Makes the Heady kind walk in a stop-and-go rhythm from the start of each life (other enemies
// only fall into it after a knock-back).
class HeadyController : public engine::Component {
public:
    // Template set-up.
    void SetEnemyMovementController(EnemyMovementController& enemyMovementController) {
        enemyMovementController_.Reset(&enemyMovementController);
    }

protected:
    void OnEnable() override;

private:
    engine::Ref<EnemyMovementController> enemyMovementController_;
};

} // namespace vexium
