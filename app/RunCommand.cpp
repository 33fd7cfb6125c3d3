/*
 * Parses the options for a scripted run and then plays that run through without a player. Drive is
 * one long routine: it waits for the start-up, equips the weapon and augments, starts the run,
 * raises the experience, waits for the end, logs what the screens show and leaves the game. It
 * works the interface by object names through Shown, TextOf and Press. It learns of the run's end
 * through runOver_ and runWon_, which must be cleared before the wait that reads them.
 */
#include "RunCommand.h"

#include "core/types/RewardTypes.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "hud/EndGameUI.h"
#include "popups/RewardPopUpReward.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace vexium_app {

namespace {

std::optional<vexium::GameMode> ParseMode(const std::string& text) {
    if (text == "common") {
        return vexium::GameMode::Common;
    }
    if (text == "treasure-hunter") {
        return vexium::GameMode::TreasureHunter;
    }
    return std::nullopt;
}

std::optional<RunEndKind> ParseEnd(const std::string& text) {
    if (text == "death") {
        return RunEndKind::Death;
    }
    if (text == "time-out") {
        return RunEndKind::TimeOut;
    }
    if (text == "win") {
        return RunEndKind::Win;
    }
    if (text == "quit") {
        return RunEndKind::Quit;
    }
    return std::nullopt;
}

// Compares with the enum's own name table, so the spelling and the capitals have to match:
// "pistol" is not found where "Pistol" is.
std::optional<vexium::WeaponType> ParseWeapon(const std::string& text) {
    for (const vexium::EnumNameEntry<vexium::WeaponType>& entry :
         vexium::EnumNames<vexium::WeaponType>::entries) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Far beyond any run's experience.
constexpr float kRunCommandMostExperience = 100000.0f;

// A weapon's augment slots.
constexpr std::size_t kRunCommandAugmentSlots = 6;

// "Ricochet,Penetrate": at most a slot's worth of augments, each named once.
std::optional<std::vector<vexium::AugmentType>> ParseAugments(const std::string& text) {
    std::vector<vexium::AugmentType> augments;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing comma becomes the end of the text, which also ends the loop. For
        // "Ricochet,Penetrate" the first name covers 0 to 8 and the next starts at 9; there the
        // end, 18, stands in for the comma, start becomes 19 and the loop stops.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        std::optional<vexium::AugmentType> found;
        for (const vexium::EnumNameEntry<vexium::AugmentType>& entry :
             vexium::EnumNames<vexium::AugmentType>::entries) {
            // The name table can be matched by entries that are no augments, so the name alone is
            // not enough.
            if (entry.name == name && vexium::IsAugment(entry.value)) {
                found = entry.value;
            }
        }
        // One unknown or repeated name refuses the whole list, so a caller does not get part of
        // what was asked.
        if (!found || std::find(augments.begin(), augments.end(), *found) != augments.end()) {
            return std::nullopt;
        }
        augments.push_back(*found);
        start = comma + 1;
    }
    // Drive uses the position in this list as the slot number, so a seventh entry would address a
    // slot beyond the last.
    if (augments.size() > kRunCommandAugmentSlots) {
        return std::nullopt;
    }
    return augments;
}

// Gives the words that ParseEnd accepts, so the log names an end as it was typed. A new kind has
// to be added to both.
const char* EndName(RunEndKind kind) {
    switch (kind) {
    case RunEndKind::Death:
        return "death";
    case RunEndKind::TimeOut:
        return "time-out";
    case RunEndKind::Win:
        return "win";
    case RunEndKind::Quit:
        return "quit";
    }
    return "?";
}

// A value without an entry in the table is shown as its number, so the log line still tells
// rewards apart.
std::string RewardName(vexium::RewardTypes type) {
    for (const auto& entry : vexium::EnumNames<vexium::RewardTypes>::entries) {
        if (entry.value == type) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<int>(type));
}

} // namespace

RunOptionsParseResult ParseRunOptions(const std::vector<std::string>& args) {
    RunOptionsParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Each name listed here needs a branch below. The last else has no test of its own and
        // reads whatever is left as --end-run-after, so an option added only here would be parsed
        // as seconds.
        const bool ours = arg == "--start-run" || arg == "--end-run" || arg == "--end-run-after" ||
                          arg == "--weapon" || arg == "--augments" || arg == "--run-experience";
        if (!ours) {
            result.rest.push_back(arg);
            continue;
        }
        if (i + 1 >= args.size()) {
            result.error = arg + " needs a value";
            return result;
        }
        const std::string& value = args[++i];
        if (arg == "--start-run") {
            result.options.startRun = ParseMode(value);
            if (!result.options.startRun) {
                result.error = "--start-run takes common or treasure-hunter, not '" + value + "'";
                return result;
            }
        } else if (arg == "--end-run") {
            result.options.endRun = ParseEnd(value);
            if (!result.options.endRun) {
                result.error = "--end-run takes death, time-out, win or quit, not '" + value + "'";
                return result;
            }
        } else if (arg == "--weapon") {
            result.options.weapon = ParseWeapon(value);
            if (!result.options.weapon) {
                result.error =
                    "--weapon takes Pistol, Shotgun, Rifle, Sniper, LightWhip or Lopata, not '" + value + "'";
                return result;
            }
        } else if (arg == "--augments") {
            const std::optional<std::vector<vexium::AugmentType>> augments = ParseAugments(value);
            if (!augments) {
                result.error =
                    "--augments takes up to six different augment names separated by commas, not '" + value +
                    "'";
                return result;
            }
            result.options.augments = *augments;
        } else if (arg == "--run-experience") {
            float experience = 0.0f;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), experience);
            // from_chars also reads "nan", and both range comparisons are false for it, so without
            // the finite test it would pass as an amount.
            if (ec != std::errc{} || ptr != value.data() + value.size() || !std::isfinite(experience) ||
                experience < 0.0f || experience > kRunCommandMostExperience) {
                result.error =
                    "--run-experience takes an amount of experience from 0 to 100000, not '" + value + "'";
                return result;
            }
            result.options.runExperience = experience;
        } else {
            double seconds = 0.0;
            const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
            // Here the finite test also stops "inf", which is not below zero and would set an end
            // time the run could not reach.
            if (ec != std::errc{} || ptr != value.data() + value.size() || !std::isfinite(seconds) ||
                seconds < 0.0) {
                result.error =
                    "--end-run-after takes a number of seconds of zero or more, not '" + value + "'";
                return result;
            }
            result.options.endRunAfter = seconds;
        }
    }
    // These checks follow the loop so that the options may come in any order. When several fail,
    // the last message is the one that remains.
    if (result.options.endRun && !result.options.startRun) {
        result.error = "--end-run needs --start-run";
    }
    if (result.options.weapon && !result.options.startRun) {
        result.error = "--weapon needs --start-run";
    }
    if (!result.options.augments.empty() && !result.options.startRun) {
        result.error = "--augments needs --start-run";
    }
    // Zero is also what counts as nothing asked for, so --run-experience 0 is accepted without
    // --start-run.
    if (result.options.runExperience > 0.0f && !result.options.startRun) {
        result.error = "--run-experience needs --start-run";
    }
    return result;
}

std::string RunOptionsUsage() {
    return "  --start-run MODE     start a run (common or treasure-hunter) once the game is up\n"
           "  --end-run HOW        end that run by death, time-out, win or quit, then leave the game\n"
           "  --end-run-after S    seconds of game time before the run ends (default 5)\n"
           "  --weapon NAME        the weapon the hero carries into that run (Pistol, Shotgun, Rifle,\n"
           "                       Sniper, LightWhip or Lopata); it becomes the equipped one\n"
           "  --augments LIST      the augments in that weapon's slots for the run, e.g. "
           "Ricochet,Penetrate\n"
           "  --run-experience N   experience the hero collects as that run starts; each level it\n"
           "                       gains opens the level-up pick\n";
}

void RunCommand::Start() {
    bulletPowers_.Listen();
    vexium::GameManager::PlayerLoseEvent().AddListener(this, &RunCommand::OnRunLost);
    vexium::GameManager::PlayerWinEvent().AddListener(this, &RunCommand::OnRunWon);
    // The listeners above are registered even without a run to start; only the script depends on
    // the option.
    if (options_.startRun) {
        StartRoutine(Drive());
    }
}

void RunCommand::OnDestroy() {
    vexium::GameManager::PlayerLoseEvent().RemoveListener(this, &RunCommand::OnRunLost);
    vexium::GameManager::PlayerWinEvent().RemoveListener(this, &RunCommand::OnRunWon);
}

engine::Routine RunCommand::Drive() {
    co_await engine::WaitUntil([this] {
        // A new player's intro story is played through, a slide a frame, as a player would tap it.
        if (Shown("NarrativeNextButton")) {
            Press("NarrativeNextButton");
        }
        const vexium::InitializeManager* const startup = vexium::InitializeManager::I();
        return startup != nullptr && !startup->IsLoading();
    });
    vexium::GameManager* const manager = vexium::GameManager::I();
    if (manager == nullptr) {
        engine::Log::Error("vexium: there is no game manager to start a run with");
        co_return;
    }
    // A new player's first run began with the start-up, and it is a chapter run whatever was asked.
    const bool firstRun = vexium::GameManager::GetGameStatus();
    const vexium::GameMode mode = firstRun ? vexium::GameMode::Common : *options_.startRun;
    if (firstRun && *options_.startRun != vexium::GameMode::Common) {
        engine::Log::Info(
            "vexium: a new player's first run is a Common run; --start-run treasure-hunter waits "
            "for a returning player");
    }
    // Equipping comes before PrepareGame so that the run begins with the choice. The weapon goes
    // first because EquipAugment names only a slot and an augment, not the weapon they belong to.
    if (options_.weapon || !options_.augments.empty()) {
        if (vexium::WeaponDataController* const weapons = vexium::WeaponDataController::I()) {
            if (options_.weapon) {
                weapons->EquipWeapon(*options_.weapon);
            }
            for (std::size_t slot = 0; slot < options_.augments.size(); ++slot) {
                weapons->EquipAugment(static_cast<int>(slot), options_.augments[slot]);
            }
        }
        // The first run makes way for one with the weapon and its augments.
        if (firstRun) {
            // The live run was begun before the weapon was chosen. After it is cleared and a frame
            // has passed, the status is read afresh below to decide whether a new run has to be
            // prepared.
            manager->ClearScene(true, false, false);
            co_await engine::NextFrame();
        }
    }
    // A first run that was left alone is still live and skips this block, so it is not prepared a
    // second time.
    if (!vexium::GameManager::GetGameStatus()) {
        if (vexium::MenuManager* const menu = vexium::MenuManager::I()) {
            menu->DisableMenu();
        }
        manager->PrepareGame(mode);
    }
    if (firstRun) {
        // The first run stands still under its tutorial message; the script confirms it as a player
        // would, and the run goes on with the tutorial's enemies round the hero.
        co_await engine::NextFrame();
        if (Shown("TutorialMessage")) {
            engine::Log::Info("vexium: the first run's tutorial message is confirmed");
            Press("TutorialConfirmButton");
        }
    }
    if (options_.runExperience > 0.0f && gainXpEvent_) {
        co_await engine::NextFrame();
        // The stream writes 250 as "250", where std::to_string would give "250.000000".
        std::ostringstream amount;
        amount << options_.runExperience;
        engine::Log::Info("vexium: the hero collects " + amount.str() + " experience as the run starts");
        gainXpEvent_->RaisedEvent(options_.runExperience);
    }
    // Without an end to play out the routine stops here and the run goes on, with the game left
    // open.
    if (!options_.endRun) {
        co_return;
    }
    // Game time stands still once a run has ended by itself (its end screen stops it), so the wait
    // also ends when the run is over before the time asked for.
    runOver_ = false;
    runWon_ = false;
    // Counted in game time from this point, not from the start of the run: with the clock at 12
    // and a delay of 5 the end is due at 17.
    const double endAt = GetWorld().Time().Time() + options_.endRunAfter;
    co_await engine::WaitUntil([this, endAt] { return runOver_ || GetWorld().Time().Time() >= endAt; });
    RunEndKind end = *options_.endRun;
    // What really happened replaces what was asked. If --end-run quit was given but the hero was
    // defeated first, end becomes Death, and the script goes through the end screen instead of the
    // pause menu.
    if (runOver_) {
        end = runWon_ ? RunEndKind::Win : RunEndKind::Death;
        engine::Log::Info(std::string("vexium: the run ended by itself (") + (runWon_ ? "won" : "lost") +
                          ") before its end by " + EndName(*options_.endRun) +
                          " was due; its own end is played out");
    } else {
        engine::Log::Info(std::string("vexium: the run is ended by ") + EndName(end));
    }
    // The HUD is read before StartEnd, while the run's own figures are still those on display.
    engine::Log::Info("vexium: the HUD shows kills " + TextOf("KillsText") + ", coins " +
                      TextOf("CoinsText"));
    if (!options_.augments.empty()) {
        engine::Log::Info("vexium: " + bulletPowers_.Summary());
    }
    // A run that ended by itself must not be ended a second time; the wait below is then already
    // satisfied.
    if (!runOver_) {
        StartEnd(end);
    }
    co_await engine::WaitUntil([this] { return runOver_; });
    if (end == RunEndKind::Quit) {
        GiveUp();
    } else {
        // A defeat offers the revive first; the command lets the offer run out.
        if (Shown("ReviveOffer")) {
            engine::Log::Info("vexium: the end screen offers a revive, " + TextOf("CountDownText") +
                              " s left");
        }
        // The buttons are the sign that the end screen is ready. The plaque is logged before
        // ContinueButton is pressed, because the press moves on from that screen.
        co_await engine::WaitUntil([this] { return Shown("ButtonContainer"); });
        LogPlaque();
        Press("ContinueButton");
    }
    // Quitting waits for the run to be over and the menu to exist, so the game is left from the
    // menu and not from the middle of the change.
    co_await engine::WaitUntil([] {
        const vexium::MenuManager* const menu = vexium::MenuManager::I();
        return !vexium::GameManager::GetGameStatus() && menu != nullptr;
    });
    if (engine::Device* const device = GetWorld().FindSystem<engine::Device>()) {
        device->Quit();
    }
}

void RunCommand::StartEnd(RunEndKind end) {
    switch (end) {
    case RunEndKind::Death:
        vexium::GameManager::HeroDied("enemy");
        break;
    case RunEndKind::TimeOut:
        vexium::GameManager::HeroLose();
        break;
    case RunEndKind::Win:
        vexium::GameManager::PlayerWon();
        break;
    case RunEndKind::Quit:
        // Quitting raises nothing in the game at this point. Setting the flag by hand lets Drive
        // pass its wait and go on to GiveUp, which does the actual leaving.
        runOver_ = true;
        break;
    }
}

void RunCommand::GiveUp() {
    // The pause menu has to be open before its give-up button can be looked for, and the
    // confirmation follows that button's press.
    Press("PauseButton");
    if (Shown("GiveUpButton")) {
        Press("GiveUpButton");
        Press("ExitYesButton");
        return;
    }
    // The pause menu offers no give-up during the tutorial's first stage; the run is quit directly.
    engine::Log::Info("vexium: the pause menu offers no give-up yet; the run is quit directly");
    if (vexium::GameManager* const current = vexium::GameManager::I()) {
        current->ClearScene(true, false, false);
    }
}

void RunCommand::LogPlaque() {
    // Each reward brings its own leading space, so the pieces follow "rewards:" directly, and an
    // empty string becomes " none".
    std::string rewards;
    if (const vexium::EndGameUI* const screen = vexium::EndGameUI::I()) {
        for (const vexium::RewardPopUpReward* const icon : screen->ShownRewards()) {
            rewards += " " + RewardName(icon->Type()) + " " + icon->AmountText()->GetText();
        }
    }
    engine::Log::Info("vexium: result plaque: " + TextOf("HeaderText") + ", kills " + TextOf("ScoreText") +
                      ", " + TextOf("BestScoreText") + ", time " + TextOf("TimeText") +
                      ", rewards:" + (rewards.empty() ? std::string(" none") : rewards));
}

// An object that does not exist and one that is switched off give the same answer, so waits can
// poll for a screen that has not been built yet.
bool RunCommand::Shown(std::string_view name) const {
    const engine::GameObject* const object = GetWorld().Find(name);
    return object != nullptr && object->ActiveInHierarchy();
}

// A label that is not found gives an empty string, so a log line shows a gap where the text would
// be and the script carries on.
std::string RunCommand::TextOf(std::string_view name) const {
    const engine::Text* const label = engine::FindUi<engine::Text>(GetWorld(), name, true);
    return label != nullptr ? label->GetText() : std::string();
}

// A failed press is logged and not reported to the caller. The script goes on to its next step, so
// the warning is the trace to look for when a later wait does not end.
void RunCommand::Press(std::string_view button) {
    if (!engine::ClickButton(GetWorld(), button)) {
        engine::Log::Warning("vexium: there is no button " + std::string(button) + " to press");
    }
}

} // namespace vexium_app
