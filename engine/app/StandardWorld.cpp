#include "engine/app/StandardWorld.h"

#include "engine/app/PointerUiBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/AnimationSystem.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

void AddStandardSystems(World& world) {
    world.System<InputSystem>();
    world.System<PointerUiBridge>();
    world.System<UiEventSystem>();
    world.System<AudioSystem>();
    world.System<Device>();
    world.System<PhysicsSystem>();
    world.System<TweenRunner>();
    world.System<AnimationSystem>();
}

} // namespace engine
