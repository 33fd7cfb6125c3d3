#include "flow/GameSessionManager.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "flow/GameManager.h"
#include "flow/run/RunSessionService.h"

#include <utility>

namespace vexium {

void GameSessionManager::Start() {
    GameManager::GameStartEvent().AddListener(this, &GameSessionManager::SessionStarted);
    GameManager::GameFinishedEvent().AddListener(this, &GameSessionManager::SessionFinished);
}

void GameSessionManager::OnDestroy() {
    GameManager::GameStartEvent().RemoveListener(this, &GameSessionManager::SessionStarted);
    GameManager::GameFinishedEvent().RemoveListener(this, &GameSessionManager::SessionFinished);
}

void GameSessionManager::SessionStarted() {
    for (const engine::Ref<engine::Component>& service : sessionServices_) {
        if (auto* const session = dynamic_cast<RunSessionService*>(service.Get())) {
            session->StartSession();
        }
    }
    PubSubService::Publish(GameplaySessionStartedEvent{});
}

void GameSessionManager::SessionFinished() {
    for (const engine::Ref<engine::Component>& service : sessionServices_) {
        if (auto* const session = dynamic_cast<RunSessionService*>(service.Get())) {
            session->FinishSession();
        }
    }
    PubSubService::Publish(GameplaySessionFinishedEvent{});
}

} // namespace vexium
