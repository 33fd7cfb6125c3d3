#include "core/screens/ScreenBlocker.h"

#include "core/utilities/CustomObjectExtensions.h"
#include "engine/core/World.h"

namespace vexium {

void ScreenBlocker::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    engine::World& world = GetWorld();
    engine::GameObject* const blocker =
        CustomObjectExtensions::SmartInstantiate(world, screenBlockTemplate_, nullptr);
    if (blocker == nullptr) {
        return;
    }
    screenBlocker_ = *blocker;
    world.DontDestroyOnLoad(*blocker);
    ChangeBlockerState(IsBlocking());
}

void ScreenBlocker::ChangeBlockScreenState(bool isActiveState) {
    if (isActiveState) {
        ++blockRequests_;
    } else if (blockRequests_ > 0) {
        --blockRequests_;
    }
    ChangeBlockerState(IsBlocking());
}

void ScreenBlocker::ChangeBlockerState(bool enable) {
    if (engine::GameObject* const blocker = screenBlocker_.Get()) {
        blocker->SetActive(enable);
    }
}

} // namespace vexium
