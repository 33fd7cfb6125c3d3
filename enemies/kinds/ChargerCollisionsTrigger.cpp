/*
 * Filters the charger's collisions by tag and passes the first contact's normal to
 * ChargerController, then stays silent until DelayRoutine or ToDefaultState clears isDelay_.
 */
#include "enemies/kinds/ChargerCollisionsTrigger.h"

#include "enemies/kinds/ChargerController.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace vexium {

// Stay, not enter: a charger still pressed to a wall is reported again once the delay is over.
void ChargerCollisionsTrigger::OnCollisionStay2D(const engine::Collision2D& collision) {
    const engine::Collider2D* const other = collision.collider;
    if (isDelay_ || other == nullptr ||
        !(other->CompareTag(LevelBorderTag) || other->CompareTag(ObstaclesTag) ||
          other->CompareTag(SoftObstaclesTag))) {
        return;
    }
    // Set for any contact with a listed tag, even one the controller ignores because the charger
    // is not charging.
    isDelay_ = true;
    if (ChargerController* const charger = chargerController_.Get()) {
        charger->HandleObstacleCollision(collision.GetContact(0).normal);
    }
    if (IsActiveAndEnabled()) {
        StopRoutine(delayRoutine_);
        delayRoutine_ = StartRoutine(DelayRoutine());
    }
}

engine::Routine ChargerCollisionsTrigger::DelayRoutine() {
    co_await engine::WaitForSeconds(MinCollisionDelay);
    isDelay_ = false;
}

void ChargerCollisionsTrigger::ToDefaultState() {
    isDelay_ = false;
    StopRoutine(delayRoutine_);
    delayRoutine_ = {};
}

void ChargerCollisionsTrigger::OnDisable() {
    ToDefaultState();
}

} // namespace vexium
