/*
 * Filters the body's collisions down to borders, obstacles and enemies and passes the first
 * contact's normal on through LevelBorderEvent. After each reported touch a delay routine mutes
 * further ones, so one bounce is not counted several times.
 */
#include "enemies/bosses/ChargeAttackWallTouchProvider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace vexium {

void ChargeAttackWallTouchProvider::Touch(const engine::Collision2D& collision) {
    if (isDelay_ || collision.collider == nullptr) {
        return;
    }
    const engine::GameObject& other = collision.collider->GetGameObject();
    if (!other.CompareTag(LevelBorderTag) && !other.CompareTag(ObstaclesTag) &&
        !other.CompareTag(SoftObstaclesTag) && !other.CompareTag(EnemyTag)) {
        return;
    }
    LevelBorderEvent.Invoke(collision.GetContact(0).normal);
    isDelay_ = true;
    StopRoutine(delayRoutine_);
    delayRoutine_ = StartRoutine(DelayRoutine());
}

engine::Routine ChargeAttackWallTouchProvider::DelayRoutine() {
    co_await engine::WaitForSeconds(TouchDelaySeconds);
    isDelay_ = false;
    delayRoutine_ = {};
}

// Stopping the routine also stops it from lifting the mute, so the flag is cleared here; otherwise
// touches would stay ignored after the component is enabled again.
void ChargeAttackWallTouchProvider::OnDisable() {
    StopRoutine(delayRoutine_);
    delayRoutine_ = {};
    isDelay_ = false;
}

} // namespace vexium
