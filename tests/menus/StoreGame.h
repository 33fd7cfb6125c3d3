#pragma once

// The game booted to its menu, as a returning player past the tutorial meets it, with the store page
// open: the store's and the boxes' tests press its buttons by name and read its texts.

#include "core/SaveTestSupport.h"
#include "core/events/ListenerToken.h"
#include "core/services/GameInstance.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "flow/GameAssets.h"
#include "flow/StartupTestSupport.h"
#include "tutorial/TutorialControlService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace store_test {

class StoreGame : public ::testing::Test {
protected:
    // Online, so the rewarded ads of the store play (this build's ads are local stand-ins).
    void Boot(engine::NetworkReachability network = save_test::kOnline, int tutorialStage = 5) {
        engine::WorldSettings settings;
        settings.dataRoot = folder_.Path();
        settings.seed = 11u;
        world_ = std::make_unique<engine::World>(settings);
        world_->Net().SetReachability(network);
        world_->Clock().SetFixed(startup_test::kLaunchTime);
        assets_ = startup_test::LaunchReturningPlayer(*world_, tutorialStage);
    }
    void SetUp() override { Boot(); }
    void TearDown() override { world_.reset(); }

    bool Click(const char* name) {
        const bool pressed = engine::ClickButton(*world_, name);
        world_->StepFrames(2);
        return pressed;
    }
    bool OpenStore() { return Click("StoreButton"); }
    // The text of a shown object of that name.
    std::string Shown(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        const engine::Text* const text = object != nullptr ? object->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "(none)";
    }
    bool IsShown(const char* name) const {
        const engine::GameObject* const object = world_->Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    void SetTutorialStep(int stage, int subStage) {
        vexium::ServicesContainer::GetService<vexium::TutorialControlService>()->ChangeActiveStage(stage,
                                                                                                   subStage);
    }

    // The tutorial codes raised from now on.
    void HearTutorialCodes() {
        assets_->tutorialTriggerEvent->event.AddListener(
            token_, [this](const void*, int code) { codes_.push_back(code); });
    }

    vexium::GameInstance game_;
    save_test::TempFolder folder_{"vexium-store"};
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<const vexium::GameAssets> assets_;
    vexium::ListenerToken token_;
    std::vector<int> codes_;
};

} // namespace store_test
