#pragma once

#include "flow/GameAssets.h"

namespace engine {
class World;
}

namespace vexium {

// Builds the boot scene into the world's active scene: the player-data owners, the audio manager,
// the time controller, the network check, the services and their installer, the online start-up
// and, last, the start-up component with its loading screen and intro narrative.
//
// The installer's list is the service start-up order. A service may fetch, while it initialises,
// only services listed before it: TutorialControlService reads TutorialPhraseService.
void BuildStartupScene(engine::World& world, const GameAssets& assets);

} // namespace vexium
