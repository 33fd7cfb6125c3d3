#pragma once

// The game booted headless to its menu, as a returning player past the tutorial meets it, offline
// on the launch clock: the base of the tests of the menu scene's pages.

#include "composition/GameInstaller.h"
#include "core/SaveTestSupport.h"
#include "core/saving/SaveLoadService.h"
#include "core/services/GameInstance.h"
#include "engine/core/World.h"
#include "flow/InitializeManager.h"
#include "flow/StartupTestSupport.h"
#include "support/TempFolder.h"
#include "tutorial/TutorialPhraseSave.h"
#include "tutorial/TutorialPhraseService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace composition_test {

class ReturningPlayerMenu : public ::testing::Test {
protected:
    ReturningPlayerMenu(const std::string& folder, unsigned seed) : folder_(folder), seed_(seed) {}

    void SetUp() override {
        engine::WorldSettings settings;
        settings.dataRoot = folder_.Path();
        settings.seed = seed_;
        world_ = std::make_unique<engine::World>(settings);
        world_->Net().SetReachability(save_test::kOffline);
        world_->Clock().SetFixed(startup_test::kLaunchTime);
        vexium::TutorialPhraseSave finished;
        finished.tutorialPhrase = 5;
        finished.tutorialSubPhrase = 1;
        vexium::SaveLoadService::SaveInformation(*world_, finished,
                                                 vexium::TutorialPhraseService::TutorialPhraseSavePath);
        vexium::InstallGame(*world_);
        for (int frame = 0; frame < 1200; ++frame) {
            world_->Step(1.0 / 60.0);
            if (frame > 0 && vexium::InitializeManager::I() != nullptr &&
                !vexium::InitializeManager::I()->IsLoading()) {
                break;
            }
        }
        world_->StepFrames(5);
    }
    void TearDown() override { world_.reset(); }

    vexium::GameInstance game_;
    save_test::TempFolder folder_;
    std::unique_ptr<engine::World> world_;

private:
    unsigned seed_;
};

} // namespace composition_test
