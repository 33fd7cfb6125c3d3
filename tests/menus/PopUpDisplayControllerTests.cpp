// What the menu shows by itself when it first opens after start-up.

#include "core/SaveTestSupport.h"
#include "core/events/ListenerToken.h"
#include "core/services/ServicesContainer.h"
#include "data/experience/PlayerExperienceService.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "menus/PopUpDisplayController.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace vexium;

namespace {

// A menu about to open, on a data folder of its own, with the tutorial codes it raises collected.
class MenuLaunch {
public:
    MenuLaunch() : session_(folder_.Path(), save_test::kOffline) {
        engine::GameObject& services = session_.World().CreateGameObject("Services");
        experience_ = &services.AddComponent<PlayerExperienceService>();
        tutorial_ = &services.AddComponent<TutorialControlService>();
        controller_ = &session_.World().CreateGameObject("PopUps").AddComponent<PopUpDisplayController>();
        controller_->SetTutorialEvent(tutorialEvent_);
        tutorialEvent_->event.AddListener(token_, [this](const void*, int code) { codes_.push_back(code); });
    }
    ~MenuLaunch() = default;
    MenuLaunch(const MenuLaunch&) = delete;
    MenuLaunch& operator=(const MenuLaunch&) = delete;

    // Installs both services, at that tutorial step and account level.
    void Install(int stage, int subStage, int level) {
        experience_->InitializeService();
        while (experience_->CurrentLevel() < level) {
            experience_->AddPlayerLevel();
        }
        ServicesContainer::AddService(*experience_);
        tutorial_->InitializeService();
        tutorial_->ChangeActiveStage(stage, subStage);
        ServicesContainer::AddService(*tutorial_);
    }

    PlayerExperienceService& Experience() { return *experience_; }
    PopUpDisplayController& Controller() { return *controller_; }
    const std::vector<int>& Codes() const { return codes_; }

private:
    save_test::TempFolder folder_;
    save_test::Session session_;
    PlayerExperienceService* experience_ = nullptr;
    TutorialControlService* tutorial_ = nullptr;
    PopUpDisplayController* controller_ = nullptr;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_ = std::make_shared<TutorialTriggerEvent>();
    ListenerToken token_;
    std::vector<int> codes_;
};

// The launch on the composed menu, with its popups, is shown by the menu scene's tests; these are
// the steps no launch reaches through the start-up, which sends a player before stage 2 to the first
// run instead.
TEST(PopUpDisplayController, BeforeTheMenuStagesTheLaunchDoesNothing) {
    struct Case {
        int stage, subStage;
    };
    for (const Case c : {Case{1, 1}, Case{1, 2}, Case{-1, -1}}) {
        SCOPED_TRACE(::testing::Message() << c.stage << "." << c.subStage);
        MenuLaunch launch;
        launch.Install(c.stage, c.subStage, 1);
        launch.Controller().GameLaunched();
        EXPECT_TRUE(launch.Codes().empty());
        EXPECT_EQ(launch.Experience().CurrentLevel(), 1);
        EXPECT_EQ(launch.Experience().Experience(), 0);
    }
}

TEST(PopUpDisplayController, WithoutTheServicesNothingHappens) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    MenuLaunch launch;
    launch.Controller().GameLaunched();
    EXPECT_TRUE(launch.Codes().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PopUpDisplayController"));
}

TEST(PopUpDisplayController, WithoutATriggerChannelTheLaunchStillGrantsTheExperience) {
    MenuLaunch launch;
    launch.Controller().SetTutorialEvent(nullptr);
    launch.Install(2, 1, 1);
    launch.Controller().GameLaunched();
    EXPECT_EQ(launch.Experience().CurrentLevel(), 2);
}

} // namespace
