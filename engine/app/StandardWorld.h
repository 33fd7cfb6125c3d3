#pragma once

#include "engine/core/World.h"

namespace engine {

// The one place that composes the engine's standard systems into a world: input devices, the
// pointer's way into the interface, the interface, audio, the device services, physics, tweens
// and animation. Each takes its place in the frame by its SystemOrder, so the order they are added
// in here does not matter. A world without them still works: a component that needs a system
// brings it along when it is enabled.
void AddStandardSystems(World& world);

} // namespace engine
