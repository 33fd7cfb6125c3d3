// The wave routine's alert texts: each stands in the frame of its enemy's class for that frame's
// time; a newer text replaces it and restarts the timer; a blank one only clears.

#include "core/channels/EventTextOnScreen.h"
#include "core/types/EnemyType.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/spawning/TextOnScreenController.h"
#include "enemies/spawning/TextOnScreenScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

using namespace vexium;

namespace {

using Frame = TextOnScreenController::AlertFrame;

// Step length of the simulated frames. Every wait below is a whole number of these, so 3.0 s is 60
// steps.
constexpr double kFrame = 0.05;

class AlertTextsTest : public ::testing::Test {
protected:
    // The root is switched on explicitly and one frame is run before a test speaks, so each test
    // starts with the controller already listening.
    void SetUp() override {
        engine::GameObject& canvas = engine::CreateUiObject(world_, "Canvas");
        canvas.AddComponent<engine::Canvas>();
        root_ = &BuildTextOnScreen(world_, canvas.GetTransform(), channel_);
        root_->SetActive(true);
        world_.Step(kFrame);
    }

    void Say(EnemyType kind, const std::string& text) {
        channel_->RaisedEvent(EventTextOnScreenConfig{kind, text});
    }
    void Wait(double seconds) {
        // Adding 0.05 repeatedly drifts by tiny amounts. The 1e-9 slack keeps a sum that lands
        // just below the target from costing an extra frame, so Wait(0.15) runs three steps.
        for (double t = 0.0; t < seconds - 1e-9; t += kFrame) {
            world_.Step(kFrame);
        }
    }
    engine::GameObject& FrameObject(const char* name) {
        // The name has to be that of an existing child, because the result of Find is dereferenced
        // at once.
        return root_->GetTransform().Find(name)->GetGameObject();
    }
    // The frames shown, in the order boss, mini-boss, elite, plain.
    std::array<bool, 4> Shown() {
        // ActiveSelf reads each frame's own switch, whatever its parents do. The order has to
        // match the k... arrays below, which are compared as a whole, so a second frame left on
        // fails the test too.
        return {FrameObject("BossAlert").ActiveSelf(), FrameObject("MiniBossAlert").ActiveSelf(),
                FrameObject("EliteAlert").ActiveSelf(), FrameObject("SimpleText").ActiveSelf()};
    }
    // Passing true includes inactive objects, so the label can still be read while no frame is
    // shown.
    engine::Text& Label() { return *root_->GetComponentInChildren<engine::Text>(true); }

    engine::World world_;
    engine::LogCapture log_{engine::LogCapture::Echo::Off};
    std::shared_ptr<EventTextOnScreen> channel_ = std::make_shared<EventTextOnScreen>();
    engine::GameObject* root_ = nullptr;
};

constexpr std::array<bool, 4> kNone{false, false, false, false};
constexpr std::array<bool, 4> kBoss{true, false, false, false};
constexpr std::array<bool, 4> kMiniBoss{false, true, false, false};
constexpr std::array<bool, 4> kElite{false, false, true, false};
constexpr std::array<bool, 4> kSimple{false, false, false, true};

TEST_F(AlertTextsTest, EachClassStandsInItsFrameForItsTime) {
    const struct {
        EnemyType kind;
        std::array<bool, 4> frame;
        double seconds;
    } cases[] = {
        {EnemyType::BossVasiliy, kBoss, 3.0},
        {EnemyType::DividorBoss, kBoss, 3.0},
        {EnemyType::MagnetMiniBossDividor, kMiniBoss, 3.0},
        {EnemyType::JellyBeanMiniBoss, kMiniBoss, 3.0},
        {EnemyType::MagnetEliteCorpo, kElite, 3.0},
        {EnemyType::EliteJellyBean, kElite, 3.0},
        {EnemyType::Bluo, kSimple, 3.1},
        {EnemyType::Heady, kSimple, 3.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumExtensions::NameOf(c.kind));
        Say(c.kind, "Wave incoming!");
        EXPECT_EQ(Shown(), c.frame);
        EXPECT_EQ(Label().GetText(), "Wave incoming!");
        EXPECT_TRUE(Label().GetGameObject().ActiveInHierarchy());
        // Checks both sides of the hiding time: a boss text is seen at 2.9 s and gone at 3.05 s, a
        // plain one seen at 3.0 s and gone at 3.15 s.
        Wait(c.seconds - 0.1);
        EXPECT_EQ(Shown(), c.frame);
        Wait(0.15);
        EXPECT_EQ(Shown(), kNone);
        EXPECT_FALSE(Label().GetGameObject().ActiveInHierarchy());
    }
}

TEST_F(AlertTextsTest, EveryKindHasAClassAndTheTableCoversTheFourFrames) {
    int counts[4] = {};
    for (const EnumNameEntry<EnemyType>& kind : EnumNames<EnemyType>::entries) {
        // The frame's numeric value indexes the array, so the four values have to stay within 0 to
        // 3.
        ++counts[static_cast<int>(TextOnScreenController::FrameOf(kind.value))];
    }
    // 12 bosses, 10 mini-bosses, 17 elites; the other 19 kinds and Undefined are plain texts.
    EXPECT_EQ(counts[static_cast<int>(Frame::Boss)], 12);
    EXPECT_EQ(counts[static_cast<int>(Frame::MiniBoss)], 10);
    EXPECT_EQ(counts[static_cast<int>(Frame::Elite)], 17);
    EXPECT_EQ(counts[static_cast<int>(Frame::Simple)], 20);
}

TEST_F(AlertTextsTest, ANewerTextReplacesTheShownOneAndGetsItsOwnFullTime) {
    Say(EnemyType::BazookaBoss, "The Bazooka is here!");
    Wait(1.0);
    // The plain text's 3.1 s begin here, at 1.0 s. After the next wait it is 3.0 s old and still
    // shown, although the boss text's time ended a second earlier. Another 0.15 s carries it past
    // its own limit.
    Say(EnemyType::Bluo, "Last enemies");
    EXPECT_EQ(Shown(), kSimple);
    EXPECT_EQ(Label().GetText(), "Last enemies");
    // The first text's timer would have run out at 3 s.
    Wait(3.0);
    EXPECT_EQ(Shown(), kSimple);
    Wait(0.15);
    EXPECT_EQ(Shown(), kNone);
}

TEST_F(AlertTextsTest, ABlankTextClearsTheFramesAndLeavesTheRunningTimer) {
    Say(EnemyType::EliteBluo, "Elite!");
    Wait(1.0);
    Say(EnemyType::BossBilly, "   ");
    EXPECT_EQ(Shown(), kNone);
    EXPECT_EQ(Label().GetText(), "   ");
    // The elite text's timer still runs and hides nothing more; a text after it is unaffected.
    Wait(1.5);
    // It is now 2.5 s and the elite timer is due at 3.0 s. The next wait ends at 3.1 s, so the
    // mini-boss frame survives only if its text restarted that timer.
    Say(EnemyType::MiniBossBilly, "Mini-boss!");
    Wait(0.6);
    EXPECT_EQ(Shown(), kMiniBoss);
    Say(EnemyType::Bluo, "");
    EXPECT_EQ(Shown(), kNone);
}

// A missing kind costs a warning, not the text: it falls back to the plain frame and that frame's
// 3.1 s.
TEST_F(AlertTextsTest, ATextOfNoKindIsShownAsPlainTextWithAWarning) {
    Say(EnemyType::Undefined, "Something comes");
    EXPECT_EQ(Shown(), kSimple);
    EXPECT_TRUE(log_.Contains("no enemy kind"));
    Wait(3.15);
    EXPECT_EQ(Shown(), kNone);
}

TEST_F(AlertTextsTest, SwitchedOffItHearsNothing) {
    root_->SetActive(false);
    // A text raised while the root is off is dropped, not kept for later: nothing appears on
    // reactivation, yet the next text is heard again.
    Say(EnemyType::BossVasiliy, "Boss!");
    root_->SetActive(true);
    EXPECT_EQ(Shown(), kNone);
    Say(EnemyType::BossVasiliy, "Boss!");
    EXPECT_EQ(Shown(), kBoss);
}

} // namespace
