// A new player's tutorial from a fresh install to its end, played through without a window.

#include "flow/StartupTestSupport.h"
#include "menus/tutorial/TutorialWalkThrough.h"

#include <gtest/gtest.h>

using namespace vexium;
using namespace vexium::tutorial_test;

namespace {

TEST(TutorialWalkThrough, AFreshInstallGoesFromTheStoryThroughEveryStepToTheEndOfTheTutorial) {
    const save_test::TempFolder folder;
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    startup_test::GameSession session(folder.Path());
    TutorialWalkThrough::Player player;
    // The condition never holds, so it can't end a wait early; WaitFor in the walk counts its own
    // time in steps of 0.05 s and needs each call to last that long.
    player.wait = [&](double seconds) { session.StepUntil([] { return false; }, seconds); };
    player.press = [](engine::GameObject& element) {
        engine::Button* const button = element.GetComponent<engine::Button>();
        // A failed ASSERT here returns from this lambda and no further: the walk's Press still
        // reports true, and Play stops once the part being played returns.
        ASSERT_NE(button, nullptr) << element.Name() << " is not a button";
        EXPECT_TRUE(button->Click()) << element.Name() << " took no press";
    };
    player.look = [](const std::string&) {};
    player.levelUp = [&](int levels) { session.Assets().levelUpEvent->RaisedEvent(levels); };
    TutorialWalkThrough(session.World(), player).Play();
    EXPECT_FALSE(log.Contains("Used invalid finished stage"));
}

} // namespace
