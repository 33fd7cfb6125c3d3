#pragma once

#include "flow/run/RunContext.h"

#include <memory>

namespace engine {
class Transform;
class World;
} // namespace engine

namespace vexium {

class BigLuckyCase;
class LevelUpController;
class LuckyTrainScreenControl;
class TransitionScreen;

// Gameplay scene, under the run's canvas: the lucky-case screen (its board of cells, the prizes'
// info panels, the Activate and Continue buttons and the fatality reveal), drawn over the HUD.
BigLuckyCase& BuildLuckyCaseScreen(engine::World& world, engine::Transform& canvas);

// Gameplay scene, under the run's canvas: the lucky train reel, closed until a train is started.
LuckyTrainScreenControl& BuildLuckyTrainScreen(engine::World& world, engine::Transform& canvas);

// Gameplay scene: the white flash over the whole canvas and the reward bursts that use it and the
// run's level bar.
void BuildRewardBursts(engine::World& world, engine::Transform& canvas, LevelUpController* levelBar,
                       std::shared_ptr<const RunContext> run);

} // namespace vexium
