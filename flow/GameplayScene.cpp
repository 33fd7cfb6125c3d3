#include "flow/GameplayScene.h"

#include "engine/core/World.h"
#include "flow/GameManager.h"

namespace vexium {

void BuildGameplayScene(engine::World& world, const GameAssets& /*assets*/) {
    world.CreateGameObject("GameManager").AddComponent<GameManager>();
}

} // namespace vexium
