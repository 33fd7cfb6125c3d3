#include "core/physics/GamePhysicsLayers.h"

#include "engine/physics/PhysicsSystem.h"

#include <string>

namespace vexium {

void GamePhysicsLayers::Install(engine::PhysicsSystem& physics) {
    physics.SetLayerName(Enemy, std::string(EnemyName));
    physics.SetLayerName(DroppableTouchable, std::string(DroppableTouchableName));
    physics.SetLayerName(Projectile, std::string(ProjectileName));
    physics.SetLayerName(Player, std::string(PlayerName));
    physics.SetLayerName(LocationArea, std::string(LocationAreaName));
    physics.IgnoreLayerCollision(Projectile, Projectile);
    physics.IgnoreLayerCollision(Projectile, Player);
    physics.IgnoreLayerCollision(Projectile, LocationArea);
}

} // namespace vexium
