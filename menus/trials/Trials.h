#pragma once

#include "core/ui/GameStartTransnition.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace vexium {

// The trials page: starts a Treasure Hunter run for 15 energy behind the start-of-run fade, and
// shows the Treasure Hunter level that run is played at.
class Trials : public engine::Component {
public:
    static constexpr int TreasureHunterEnergyCost = 15;
    static constexpr double StartExtraSeconds = 0.66;

    // The page's start button.
    void StartTreasureHunter();

    bool IsStarting() const { return IsRoutineRunning(startGameRoutine_); }

    // Scene set-up, before the page wakes.
    void SetTreasureHunterLevelText(engine::Text& text) { treasureHunterLevelText_ = text; }
    void SetTransitionScreen(GameStartTransnition& transition) { transitionScreen_ = transition; }

protected:
    void OnEnable() override;

private:
    engine::Routine StartGameWithFade();

    engine::RoutineHandle startGameRoutine_;
    engine::Ref<engine::Text> treasureHunterLevelText_;
    engine::Ref<GameStartTransnition> transitionScreen_;
};

} // namespace vexium
