#pragma once

// The game booted headless to its menu, as a returning player past the tutorial meets it, offline
// on the launch clock: the base of the tests of the menu scene's pages.

#include "core/SaveTestSupport.h"
#include "core/services/GameInstance.h"
#include "engine/core/World.h"
#include "flow/StartupTestSupport.h"
#include "support/TempFolder.h"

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
        startup_test::LaunchReturningPlayer(*world_);
    }
    void TearDown() override { world_.reset(); }

    vexium::GameInstance game_;
    save_test::TempFolder folder_;
    std::unique_ptr<engine::World> world_;

private:
    unsigned seed_;
};

} // namespace composition_test
