/*
 * Wires the game into a world: collision layers first, then the shared config assets and their
 * input reader, then the three scene builders, and last the start-up scene and the text pool. Each
 * builder captures the shared pointer, so the assets live as long as the scene manager keeps the
 * builder.
 */
#include "composition/GameInstaller.h"

#include "composition/GameplayScene.h"
#include "composition/MenuScene.h"
#include "composition/StartupScene.h"
#include "core/physics/GamePhysicsLayers.h"
#include "core/pooling/PoolingService.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "flow/GameAssets.h"
#include "hud/WorldTextTemplate.h"

#include <memory>
#include <string>

namespace vexium {

std::shared_ptr<const GameAssets> InstallGame(engine::World& world) {
    GamePhysicsLayers::Install(world.System<engine::PhysicsSystem>());
    const std::shared_ptr<const GameAssets> assets = GameAssets::CreateDefault(WorldTextTemplate());
    assets->inputReader->OnEnable(world);
    engine::SceneManager& scenes = world.Scenes();
    scenes.RegisterScene(std::string(GameSceneNames::Startup),
                         [assets](engine::World& target) { BuildStartupScene(target, *assets); });
    scenes.RegisterScene(std::string(GameSceneNames::Menu),
                         [assets](engine::World& target) { BuildMenuScene(target, *assets); });
    scenes.RegisterScene(std::string(GameSceneNames::Gameplay),
                         [assets](engine::World& target) { BuildGameplayScene(target, *assets); });
    // Loading by name needs the registrations above, and the loaded scene is made active before
    // the pool is set up.
    scenes.SetActiveScene(scenes.LoadSceneAdditive(std::string(GameSceneNames::Startup)));
    PoolingService::InitializePoolingService(world, {assets->worldTextTemplate});
    return assets;
}

} // namespace vexium
