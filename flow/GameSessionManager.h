#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "hero/HeroActiveSessionLootService.h"
#include "rewards/DroppableCollectorService.h"
#include "rewards/LuckyTrainSessionControlService.h"

namespace vexium {

// Turns the start and the end of every run into the opening and closing of the run's per-session
// services, and announces both on the event bus (GameplaySessionStartedEvent after the services
// are open, GameplaySessionFinishedEvent after they are closed).
class GameSessionManager : public engine::Component {
public:
    void SessionStarted();
    void SessionFinished();

protected:
    // Fetches the services and follows the run's start and finish from here on.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<HeroActiveSessionLootService> heroActiveSessionLootService_;
    engine::Ref<LuckyTrainSessionControlService> luckyTrainSessionControlService_;
    engine::Ref<DroppableCollectorService> droppableCollectorService_;
};

} // namespace vexium
