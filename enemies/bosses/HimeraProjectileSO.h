#pragma once

namespace vexium {

// The tuning of a bouncing shot and of its shooter's period.
struct HimeraProjectileSO {
    // Dealt to the hero (as ranged damage) when the shot touches it.
    int damage = 0;
    // World units per second.
    float speed = 0.0f;
    // Border or obstacle touches it bounces back from; the touch after them ends its flight. A
    // fraction counts up to the next whole touch (2.5 bounces three times).
    float bounceAmount = 0.0f;
    // Seconds between two shots of its shooter.
    float attackCooldown = 1.0f;

    int Damage() const { return damage; }
    float Speed() const { return speed; }
    float BounceAmount() const { return bounceAmount; }
    float AttackCooldown() const { return attackCooldown; }
};

} // namespace vexium
