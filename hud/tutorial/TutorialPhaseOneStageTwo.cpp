/*
 * Asks the spawn system for the configured enemies round the hero and finishes within the same
 * call, so the controller is told to move on before ActivateStage returns.
 */
#include "hud/tutorial/TutorialPhaseOneStageTwo.h"

#include "enemies/spawning/EnemySpawnSystem.h"
#include "flow/GameManager.h"
#include "tutorial/TutorialStageLog.h"
#include "tutorial/TutorialStagesController.h"

namespace vexium {

void TutorialPhaseOneStageTwo::ActivateStage() {
    const GameManager* const game = GameManager::I();
    if (EnemySpawnSystem* const spawner = game != nullptr ? game->GetEnemySpawnSystem() : nullptr) {
        const PhaseOneStageTwoConfigSo& config = phaseOneStageTwoConfig_;
        spawner->SpawnEnemiesInHeroRange(config.EnemyTypeToSpawn(), config.SpawnAmount(),
                                         config.MinHeroRange(), config.MaxHeroRange());
    }
    // Reached even when there is no game manager or spawner, so the tutorial goes on without
    // enemies instead of waiting here.
    FinishStage();
}

void TutorialPhaseOneStageTwo::FinishStage() {
    LogFinishedStage(*this);
    if (TutorialStagesController* const stages = tutorialStagesController_.Get()) {
        stages->FinishStage(this);
    }
}

} // namespace vexium
