/*
 * Gives the physics system the layer names, switches off the layer pairs that must not touch, and
 * offers the lookup from a name back to its number. Install and NameToLayer share the header's
 * constants but keep separate lists, so a new layer has to be entered in both.
 */
#include "core/physics/GamePhysicsLayers.h"

#include "engine/physics/PhysicsSystem.h"

#include <string>
#include <utility>

namespace vexium {

void GamePhysicsLayers::Install(engine::PhysicsSystem& physics) {
    physics.SetLayerName(Enemy, std::string(EnemyName));
    physics.SetLayerName(DroppableTouchable, std::string(DroppableTouchableName));
    physics.SetLayerName(Projectile, std::string(ProjectileName));
    physics.SetLayerName(Player, std::string(PlayerName));
    physics.SetLayerName(LocationArea, std::string(LocationAreaName));
    physics.SetLayerName(EnemyBody, std::string(EnemyBodyName));
    physics.SetLayerName(Obstacle, std::string(ObstacleName));
    physics.IgnoreLayerCollision(Projectile, Projectile);
    physics.IgnoreLayerCollision(Projectile, Player);
    physics.IgnoreLayerCollision(Projectile, LocationArea);
    // Hit boxes overlap in every crowd: they only need the hero, its bullets and range, and walls.
    physics.IgnoreLayerCollision(Enemy, Enemy);
    physics.IgnoreLayerCollision(Enemy, EnemyBody);
    physics.IgnoreLayerCollision(Enemy, DroppableTouchable);
    // Covers unnamed layers too: of all pairs with layer 13, only 13-13 and 13-14 are left out of
    // the ignoring.
    for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer) {
        if (layer != EnemyBody && layer != Obstacle) {
            physics.IgnoreLayerCollision(EnemyBody, layer);
        }
    }
}

int GamePhysicsLayers::NameToLayer(std::string_view name) {
    constexpr std::pair<std::string_view, int> kLayers[] = {
        {"Default", 0},
        {EnemyName, Enemy},
        {DroppableTouchableName, DroppableTouchable},
        {ProjectileName, Projectile},
        {PlayerName, Player},
        {EnemyBodyName, EnemyBody},
        {ObstacleName, Obstacle},
        {LocationAreaName, LocationArea},
    };
    // The match is exact and case-sensitive: "Player" gives 11, "player" falls through to -1.
    for (const auto& [layerName, layer] : kLayers) {
        if (layerName == name) {
            return layer;
        }
    }
    // Not a layer number, so a caller must test for it before shifting a mask by it.
    return -1;
}

} // namespace vexium
