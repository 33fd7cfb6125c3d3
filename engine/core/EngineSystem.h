#pragma once

namespace engine {

class World;

// Where a system runs within each phase of the frame, lowest first. The world knows no system by
// name: each system says which of these places it takes, and systems of one place run in the
// order they joined the world.
enum class SystemOrder : int {
    Devices = 100,   // read the input devices
    Pointer = 200,   // turn the pointer into interface events
    Interface = 300, // lay out and hit-test the interface
    Sound = 400,     // advance the audio sources
    Platform = 500,  // the device services
    Physics = 600,   // the physics steps and their contacts
    Motion = 700,    // tweens
    Animation = 800, // animators and effects
    Default = 1000,
};

// A piece of the engine that the world drives each frame (physics, tweens, input, audio, camera).
// Systems join a world in one of two ways: the application adds the standard set in one place
// (engine/app/StandardWorld.h), and a component that needs its system asks the world for it
// (`World::System<T>()`), which adds it at its place when it is missing.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual SystemOrder Order() const { return SystemOrder::Default; }

    // Before any component runs in a frame: devices are polled here.
    virtual void EarlyUpdate(World& /*world*/) {}
    // After the components' FixedUpdate in each physics step.
    virtual void FixedStep(World& /*world*/, float /*fixedDelta*/) {}
    // After the components' Update, the timed routines and the tasks.
    virtual void Update(World& /*world*/) {}
    // After the components' LateUpdate, before deferred destruction.
    virtual void LateUpdate(World& /*world*/) {}
    // At the very end of the frame, after destruction.
    virtual void EndOfFrame(World& /*world*/) {}
    // The world is about to tear its objects down: drop whatever could still call into them
    // (pending callbacks, tweens) without running it.
    virtual void BeforeTearDown(World& /*world*/) {}
};

} // namespace engine
