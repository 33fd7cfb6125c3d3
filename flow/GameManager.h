#pragma once

#include "core/scenes/ScenesControlService.h"
#include "core/services/SingletonComponent.h"
#include "engine/core/Object.h"
#include "flow/GameMode.h"

namespace vexium {

// Runs one run from start to finish; the single-instance component of the gameplay scene. So far
// only the start of a run is here: it makes the gameplay scene active and marks the run live. The
// hero, the location and the run's screens join it with the run itself.
class GameManager : public SingletonComponent<GameManager> {
public:
    // The mode of the current or last run.
    static inline GameMode gameMode = GameMode::Common;

    // Starts a run in that mode.
    void PrepareGame(GameMode gm);

    // Whether a run is live.
    static bool GetGameStatus() { return gameStatus_; }

    // Back to the state of a new process.
    static void ResetForTests() {
        gameMode = GameMode::Common;
        gameStatus_ = false;
    }

protected:
    GameManager& GetCurrentInstance() override { return *this; }
    // Fetches the scene control service; it is installed before the gameplay scene is loaded.
    void Awake() override;

private:
    static inline bool gameStatus_ = false;

    engine::Ref<ScenesControlService> scenesControlService_;
};

} // namespace vexium
