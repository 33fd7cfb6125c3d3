#include "engine/tween/TweenRunner.h"

#include "engine/core/World.h"

namespace engine {

void TweenRunner::Update(World& world) {
    manager_.Tick(world.Time().DeltaTime(), world.Time().UnscaledDeltaTime());
}

void TweenRunner::BeforeTearDown(World& /*world*/) {
    // No setter may touch an object the world is tearing down.
    manager_.Shutdown();
}

TweenManager& World::Tweens() {
    return System<TweenRunner>().Manager();
}

} // namespace engine
