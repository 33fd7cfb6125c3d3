#pragma once

namespace engine {

class World;

// A piece of the engine that the world drives each frame (physics, tweens, tasks, input, audio,
// camera). Systems run in the order they were added within each phase.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before any component runs in a frame: devices are polled here.
    virtual void EarlyUpdate(World& /*world*/) {}
    // After the components' FixedUpdate in each physics step.
    virtual void FixedStep(World& /*world*/, float /*fixedDelta*/) {}
    // After the components' Update and the timed routines.
    virtual void Update(World& /*world*/) {}
    // After the components' LateUpdate, before deferred destruction.
    virtual void LateUpdate(World& /*world*/) {}
    // At the very end of the frame, after destruction.
    virtual void EndOfFrame(World& /*world*/) {}
};

} // namespace engine
