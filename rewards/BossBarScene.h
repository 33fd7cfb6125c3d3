#pragma once

#include "core/channels/EventBossBar.h"

#include <memory>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class BossBarController;

// Builds the boss bar on the HUD, where the experience bar stands, hidden until a boss fights. The
// experience bar's parts are handed to the controller by whoever builds that bar.
BossBarController& BuildBossBar(engine::World& world, engine::Transform& hud,
                                std::shared_ptr<EventBossBar> bossBarEvent);

} // namespace vexium
