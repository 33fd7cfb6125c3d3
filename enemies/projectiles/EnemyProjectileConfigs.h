#pragma once

namespace vexium {

// The tuning of the ordinary shooters' projectiles.
struct ArtyProjectileSO {
    int damage = 0;
    float speed = 0.0f;
};

struct CraigProjectileSO {
    int damage = 0;
    float speed = 0.0f;
    // Seconds the hero stays slowed, and the percent of its speed removed meanwhile.
    float duration = 0.0f;
    float slowAmount = 0.0f;
};

struct JellybeanStatsSO {
    // Seconds between the jellybean's shots.
    float shootInterval = 0.0f;
    float projectileSpeed = 0.0f;
    int projectileDamage = 0;
};

} // namespace vexium
