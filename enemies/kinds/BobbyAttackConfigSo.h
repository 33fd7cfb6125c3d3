#pragma once

namespace vexium {

// Bobby's two explosions: the one it sets off next to the hero, and the hump it leaves where it
// dies.
struct BobbyAttackConfigSo {
    // World units; both explosions.
    float explosionRadius = 0.0f;
    // To the hero and to each enemy, both explosions.
    int explosionDamage = 0;
    // Seconds of charge between the touch and the blast.
    float explosionAttackDelay = 0.15f;
    // Seconds from Bobby's death to the hump's blast.
    float explosionDeathDelay = 1.5f;
    // Not read: the explosions always look for enemies on the "Enemy" layer.
    int explosionInteractionLayer = 0;

    float ExplosionRadius() const { return explosionRadius; }
    int ExplosionDamage() const { return explosionDamage; }
    float ExplosionAttackDelay() const { return explosionAttackDelay; }
    float ExplosionDeathDelay() const { return explosionDeathDelay; }
    int ExplosionInteractionLayer() const { return explosionInteractionLayer; }
};

} // namespace vexium
