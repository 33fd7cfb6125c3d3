/*
 * Starts the movement's rhythm on enable; a call while it already runs changes nothing.
 */
#include "enemies/movement/HeadyController.h"

#include "enemies/movement/EnemyMovementController.h"

namespace vexium {

void HeadyController::OnEnable() {
    if (EnemyMovementController* const movement = enemyMovementController_.Get()) {
        movement->CallHeadyMovement();
    }
}

} // namespace vexium
