#pragma once

// A returning player's game booted in a window frame by frame, up to a live run, for the window
// tests that look at the run's screens.

#include "WindowedWorld.h"
#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "enemies/spawning/EnemySpawnSystem.h"
#include "flow/GameAssets.h"
#include "flow/GameManager.h"
#include "flow/InitializeManager.h"
#include "flow/MenuManager.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace desktop_test {

// Offline, on a fixed clock and seed, with the data in `data`.
inline engine::WorldSettings ReturningPlayer(const std::filesystem::path& data, unsigned seed = 7u) {
    engine::WorldSettings settings;
    settings.dataRoot = data;
    settings.seed = seed;
    return settings;
}

enum class Waves { Off, On };

// Boots a player past the tutorial's first stage in the window and starts a run; with the waves
// off the run holds only what the test puts in it. Returns the game's assets (their channels).
inline std::shared_ptr<const vexium::GameAssets> BootIntoARun(WindowedWorld& windowed, Waves waves) {
    engine::World& world = windowed.World();
    world.Net().SetReachability(save_test::kOffline);
    world.Clock().SetFixed(startup_test::kLaunchTime);
    vexium::TutorialPhraseSave finished;
    finished.tutorialPhrase = 5;
    finished.tutorialSubPhrase = 1;
    vexium::SaveLoadService::SaveInformation(world, finished,
                                             vexium::TutorialPhraseService::TutorialPhraseSavePath);
    std::shared_ptr<const vexium::GameAssets> assets = vexium::InstallGame(world);
    // The start-up is over once the manager has stopped loading (it starts in the first frame).
    for (int frame = 0; frame < 900; ++frame) {
        windowed.Frame();
        if (vexium::InitializeManager::I() != nullptr && !vexium::InitializeManager::I()->IsLoading()) {
            break;
        }
    }
    EXPECT_NE(vexium::MenuManager::I(), nullptr);
    if (vexium::MenuManager::I() == nullptr) {
        return assets;
    }
    vexium::MenuManager::I()->DisableMenu();
    if (waves == Waves::Off) {
        vexium::GameManager::I()->GetEnemySpawnSystem()->SetEnabled(false);
    }
    vexium::GameManager::I()->PrepareGame(vexium::GameMode::Common);
    windowed.Frames(30);
    return assets;
}

} // namespace desktop_test
