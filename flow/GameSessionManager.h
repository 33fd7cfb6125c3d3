#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <utility>
#include <vector>

namespace vexium {

// Turns the start and the end of every run into the opening and closing of the run's per-session
// services, and announces both on the event bus (GameplaySessionStartedEvent after the services
// are open, GameplaySessionFinishedEvent after they are closed).
class GameSessionManager : public engine::Component {
public:
    void SessionStarted();
    void SessionFinished();

    // Scene set-up: the run's session services (each a RunSessionService) in the order they open
    // and close: the run loot ledger, the lucky train's schedule, the droppable collector. The run's
    // rewards list the installed ones (RunSessionServices).
    void SetSessionServices(std::vector<engine::Ref<engine::Component>> services) {
        sessionServices_ = std::move(services);
    }

protected:
    // Follows the run's start and finish from here on.
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<engine::Ref<engine::Component>> sessionServices_;
};

} // namespace vexium
