#pragma once

#include "core/services/InstantService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/GameAssets.h"

#include <vector>

namespace engine {
class World;
}

namespace vexium {

class BossBarController;
class LevelUpController;

// Boot scene: the run augment levels and their increment listeners, the recipe lookups and the
// fatality pictures, appended to the installer's list; and the stat cards and augment pictures
// given to the augment records.
void AddLevelUpServices(engine::World& world, engine::GameObject& installerRoot, const GameAssets& assets,
                        std::vector<engine::Ref<InstantService>>& services);

// Gameplay scene: the level bar on the run's HUD (`hud`, shown for every run) and the level-up
// pick over it, under the same canvas. The bar's two parts are handed to `bossBar`, when given,
// which hides them while a boss fights. Returns the pick's root, which the run shows and hides.
engine::GameObject& BuildLevelUpScreens(engine::World& world, const GameAssets& assets,
                                        engine::GameObject& hud, BossBarController* bossBar = nullptr);

} // namespace vexium
