#pragma once

#include "enemies/EnemyDamageable.h"

namespace vexium {

// The Arty's damage intake: its animation can make it invincible for a while, and every hit then
// shows "Invincible" and deals nothing.
class ArtyDamageable : public EnemyDamageable {
public:
    // For the Arty's animation events.
    void ChangeInvincibilityStatus(bool e) { IgnoreDamage(e); }
};

} // namespace vexium
