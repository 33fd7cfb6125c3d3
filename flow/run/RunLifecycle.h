#pragma once

#include "core/events/MulticastEvent.h"
#include "flow/run/GameMode.h"

#include <functional>
#include <string_view>

namespace vexium {

// The run lifecycle as every part of the game sees it: the mode of the current or last run, the six
// events that announce the phases of a run, whether the run is live and whether it was won, and the
// reports with which the parts of a run tell the run's manager how it goes. The run's manager
// (GameManager) raises the events, keeps the flags and answers the reports; the parts below it reach
// them here. It belongs to the current GameInstance, so each game instance (each test) starts with a
// fresh one.
class RunLifecycle {
public:
    static RunLifecycle& Current();

    // The mode of the current or last run.
    GameMode gameMode = GameMode::Common;

    // Listeners run synchronously in subscription order.
    MulticastEvent<> GameStartEvent;
    MulticastEvent<> GameFinishedEvent;
    MulticastEvent<> PlayerLoseEvent;
    MulticastEvent<> PlayerWinEvent;
    MulticastEvent<> PlayerQuitEvent;
    MulticastEvent<> PlayerRevivedEvent;

    // Whether the run is live (not dying, winning, over or cleared), and whether it was won.
    bool gameStatus = false;
    bool hasPlayerWon = false;

    // How the run's manager answers the reports below.
    struct Answers {
        std::function<void(std::string_view)> heroDied;
        std::function<void()> heroLose;
        std::function<void()> playerWon;
        std::function<void()> playerRevived;
    };
    void SetAnswers(Answers answers) { answers_ = std::move(answers); }

    // The reports; each does nothing while no run's manager answers it. The hero's health reached
    // zero (the reason is not used); the Treasure Hunter timer ran out; the last wave or last boss
    // was beaten; the hero was revived after the revive offer.
    void HeroDied(std::string_view by) const;
    void HeroLose() const;
    void PlayerWon() const;
    void PlayerRevived() const;

private:
    Answers answers_;
};

} // namespace vexium
