#include "weapons/ProjectileController.h"

#include "engine/physics/Rigidbody2D.h"

namespace vexium {

void ProjectileController::SetStats(engine::Vector2 direction, float speed, bool cloneBulletHit, int damage,
                                    bool isCrit, bool isKnock) {
    dmg_ = damage;
    isKnockBack_ = isKnock;
    isDamageCrit_ = isCrit;
    isCloneBullet_ = cloneBulletHit;
    if (engine::Rigidbody2D* const body = GetComponent<engine::Rigidbody2D>()) {
        body->AddForce(direction * speed, engine::ForceMode2D::Impulse);
    }
}

} // namespace vexium
