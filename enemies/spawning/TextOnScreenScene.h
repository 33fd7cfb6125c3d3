#pragma once

#include "core/channels/EventTextOnScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <memory>

namespace vexium {

// Builds the run's alert display under the given interface element: the boss, mini-boss and elite
// banners, the plain text band and their one label, with the controller that shows them. Returned
// hidden: the run shows it while it plays.
engine::GameObject& BuildTextOnScreen(engine::World& world, engine::Transform& parent,
                                      std::shared_ptr<EventTextOnScreen> textOnScreen);

} // namespace vexium
