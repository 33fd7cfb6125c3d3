#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace vexium {

// The hero's bullet: carries the damage and the hit marks of its shot to whatever it touches. Its
// object carries the tag "Projectile"; the enemy side reads the values below on contact.
class ProjectileController : public engine::Component {
public:
    // One shot: the damage and marks of this flight, and an impulse of direction × speed on the
    // bullet's body when it has one.
    void SetStats(engine::Vector2 direction, float speed, bool cloneBulletHit, int damage, bool isCrit,
                  bool isKnock);
    // A copy made by a power: its kills count as cloned-bullet kills.
    void ChangeFakeBullet(bool fake) { fakeBullet_ = fake; }

    // The damage the next hit deals.
    int Dmg() const { return dmg_; }
    // The shot was a crit (its damage is already raised).
    bool IsDamageCrit() const { return isDamageCrit_; }
    // The hit knocks the enemy back.
    bool IsKnockBack() const { return isKnockBack_; }
    // Fired by the hero clone's weapon.
    bool IsCloneBullet() const { return isCloneBullet_; }
    bool FakeBullet() const { return fakeBullet_; }

private:
    int dmg_ = 0;
    bool isDamageCrit_ = false;
    bool isKnockBack_ = false;
    bool isCloneBullet_ = false;
    bool fakeBullet_ = false;
};

} // namespace vexium
