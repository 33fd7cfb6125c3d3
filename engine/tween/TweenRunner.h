#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Steps the world's tweens once per frame, after the tasks, in game or real time each. It joins a
// world the first time `World::Tweens()` is asked for.
class TweenRunner : public EngineSystem {
public:
    SystemOrder Order() const override { return SystemOrder::Motion; }
    void Update(World& world) override;
    void BeforeTearDown(World& world) override;

    TweenManager& Manager() { return manager_; }

private:
    TweenManager manager_;
};

} // namespace engine
