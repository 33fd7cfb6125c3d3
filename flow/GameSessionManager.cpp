#include "flow/GameSessionManager.h"

#include "core/events/GameplaySessionFinishedEvent.h"
#include "core/events/GameplaySessionStartedEvent.h"
#include "core/events/PubSubService.h"
#include "core/services/ServicesContainer.h"
#include "flow/GameManager.h"

namespace vexium {

void GameSessionManager::Start() {
    heroActiveSessionLootService_ = ServicesContainer::GetService<HeroActiveSessionLootService>();
    luckyTrainSessionControlService_ = ServicesContainer::GetService<LuckyTrainSessionControlService>();
    droppableCollectorService_ = ServicesContainer::GetService<DroppableCollectorService>();
    GameManager::GameStartEvent().AddListener(this, &GameSessionManager::SessionStarted);
    GameManager::GameFinishedEvent().AddListener(this, &GameSessionManager::SessionFinished);
}

void GameSessionManager::OnDestroy() {
    GameManager::GameStartEvent().RemoveListener(this, &GameSessionManager::SessionStarted);
    GameManager::GameFinishedEvent().RemoveListener(this, &GameSessionManager::SessionFinished);
}

void GameSessionManager::SessionStarted() {
    if (HeroActiveSessionLootService* const ledger = heroActiveSessionLootService_.Get()) {
        ledger->StartSession();
    }
    if (LuckyTrainSessionControlService* const luckyTrain = luckyTrainSessionControlService_.Get()) {
        luckyTrain->StartSession();
    }
    if (DroppableCollectorService* const collector = droppableCollectorService_.Get()) {
        collector->StartGameplaySession();
    }
    PubSubService::Publish(GameplaySessionStartedEvent{});
}

void GameSessionManager::SessionFinished() {
    if (HeroActiveSessionLootService* const ledger = heroActiveSessionLootService_.Get()) {
        ledger->FinishSession();
    }
    if (LuckyTrainSessionControlService* const luckyTrain = luckyTrainSessionControlService_.Get()) {
        luckyTrain->FinishSession();
    }
    PubSubService::Publish(GameplaySessionFinishedEvent{});
}

} // namespace vexium
