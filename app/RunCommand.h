#pragma once

#include "BulletPowersJournal.h"
#include "core/channels/EventGainXp.h"
#include "data/augments/AugmentType.h"
#include "data/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "flow/run/GameMode.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium_app {

// How a run started from the command line is ended.
enum class RunEndKind { Death, TimeOut, Win, Quit };

// The executable's own options for runs without a player: start a run as soon as the game is up,
// and end it one of the four ways a set time later.
struct RunOptions {
    std::optional<vexium::GameMode> startRun;
    std::optional<RunEndKind> endRun;
    // Seconds of game time from the run's start to its end.
    double endRunAfter = 5.0;
    // The weapon the hero carries into that run (it becomes the equipped one).
    std::optional<vexium::WeaponType> weapon;
    // The augments in that weapon's slots for the run, first slot first.
    std::vector<vexium::AugmentType> augments;
    // Experience the hero collects as the run starts, as if from orbs; its level-ups open the pick.
    float runExperience = 0.0f;
};

struct RunOptionsParseResult {
    RunOptions options;
    // The arguments that are not the executable's own, in their order.
    std::vector<std::string> rest;
    std::string error;
};

RunOptionsParseResult ParseRunOptions(const std::vector<std::string>& args);
std::string RunOptionsUsage();

// Plays the player's part for a run started from the command line: once the start-up has finished
// (the menu is open, or a new player's first run has begun) it starts a run unless one is live;
// then, when an end is asked for, it ends the run that way and goes through the run's screens as a
// player would: after a death or time-out it lets the revive offer run out, waits for the result
// plaque's reveal and presses Continue; a quit goes through the pause menu's give-up. A run that ends
// by itself before its end is due (the hero dies, the run is won) is played out the same way through
// its own end. What the screens show goes to the log. It closes the application once the menu is
// back.
class RunCommand : public engine::Component {
public:
    RunCommand(RunOptions options, std::shared_ptr<vexium::EventGainXp> gainXpEvent)
        : options_(std::move(options)), gainXpEvent_(std::move(gainXpEvent)) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Drive();
    void OnRunLost() { runOver_ = true; }
    BulletPowersJournal bulletPowers_;
    void OnRunWon() {
        runOver_ = true;
        runWon_ = true;
    }
    // Brings the run to the end asked for.
    void StartEnd(RunEndKind end);
    void GiveUp();
    void LogPlaque();
    bool Shown(std::string_view name) const;
    std::string TextOf(std::string_view name) const;
    void Press(std::string_view button);

    RunOptions options_;
    std::shared_ptr<vexium::EventGainXp> gainXpEvent_;
    bool runOver_ = false;
    bool runWon_ = false;
};

} // namespace vexium_app
