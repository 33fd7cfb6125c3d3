/*
 * Reports contacts with enemies and obstacles, and releases the bullet at an obstacle, at the
 * level's border or on leaving the shoot range.
 */
#include "weapons/SniperProjectileController.h"

#include "core/physics/ColliderTags.h"
#include "engine/physics/Collider2D.h"

namespace vexium {

void SniperProjectileController::OnTriggerEnter2D(engine::Collider2D& col) {
    // An enemy contact does not release the bullet, so it flies on; an obstacle both raises the
    // hit and ends it.
    if (col.CompareTag(ColliderTags::Enemy) || col.CompareTag(ColliderTags::Obstacle)) {
        RaiseEnemyHit();
    }
    if (col.CompareTag(ColliderTags::Obstacle) || col.CompareTag(ColliderTags::LevelBorders)) {
        Release();
    }
}

void SniperProjectileController::OnTriggerExit2D(engine::Collider2D& col) {
    // A bullet controlled by an augment may leave the range without being released.
    if (ControlledByAugment() == AugmentType::None && col.CompareTag(ColliderTags::ShootRange)) {
        Release();
    }
}

} // namespace vexium
