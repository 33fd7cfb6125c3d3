#pragma once

#include "core/events/IObserverEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace vexium {

// A boss or mini-boss came in or is gone.
class EventBossSpawned : public IObserverEvent {
public:
    EventBossSpawned(engine::Ref<engine::GameObject> boss, bool isSpawned, bool bossTrigger)
        : boss_(boss), isSpawned_(isSpawned), bossTrigger_(bossTrigger) {}

    // The boss's scene object; nullptr once it has been destroyed.
    engine::GameObject* Boss() const { return boss_.Get(); }
    // True when the boss comes in, false when it is gone.
    bool IsSpawned() const { return isSpawned_; }
    // True for a boss, false for a mini-boss.
    bool BossTrigger() const { return bossTrigger_; }

private:
    engine::Ref<engine::GameObject> boss_;
    bool isSpawned_;
    bool bossTrigger_;
};

} // namespace vexium
