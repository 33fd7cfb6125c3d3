#include "core/physics/GamePhysicsLayers.h"

#include "engine/physics/PhysicsSystem.h"

#include <string>

namespace vexium {

void GamePhysicsLayers::Install(engine::PhysicsSystem& physics) {
    physics.SetLayerName(Enemy, std::string(EnemyName));
}

} // namespace vexium
