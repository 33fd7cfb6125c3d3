#include "flow/playback/TimeController.h"

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace vexium;

namespace {

// Stands in for the tutorial stage, which runs the ramps on a component of its own.
class RampCaller : public engine::Component {};

// One frame of exactly one ramp interval of real time, so each frame moves a running ramp on by
// exactly one step.
constexpr double kRampFrame = TimeController::InterpolationDelay;

class TimeControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world_.Scenes().RegisterScene("Menu", [](engine::World&) {});
        world_.Scenes().RegisterScene("Gameplay", [](engine::World&) {});
        menu_ = world_.Scenes().LoadSceneAdditive("Menu");
        gameplay_ = world_.Scenes().LoadSceneAdditive("Gameplay");
        controller_ = &world_.CreateGameObject("TimeController").AddComponent<TimeController>();
        caller_ = &world_.CreateGameObject("Tutorial").AddComponent<RampCaller>();
        world_.Step(kRampFrame); // runs the controller's Start
    }

    float Scale() const { return world_.Time().TimeScale(); }
    void SetScale(float scale) { world_.Time().SetTimeScale(scale); }

    engine::RoutineHandle RunSlowDown() { return caller_->StartRoutine(controller_->SlowTimeSpeed()); }
    engine::RoutineHandle RunSpeedUp() { return caller_->StartRoutine(controller_->IncreaseTimeSpeed()); }
    bool Running(engine::RoutineHandle handle) const { return caller_->IsRoutineRunning(handle); }

    // The time scale after each of `frames` ramp frames.
    std::vector<float> StepRamp(int frames) {
        std::vector<float> scales;
        for (int i = 0; i < frames; ++i) {
            world_.Step(kRampFrame);
            scales.push_back(Scale());
        }
        return scales;
    }

    engine::World world_;
    TimeController* controller_ = nullptr;
    RampCaller* caller_ = nullptr;
    engine::SceneHandle menu_ = 0;
    engine::SceneHandle gameplay_ = 0;
};

void ExpectScales(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i;
    }
}

TEST_F(TimeControllerTest, StartSetsTheNormalTimeScale) {
    TimeController::ResetInstance();
    SetScale(0.25f);
    TimeController& fresh = world_.CreateGameObject("Fresh").AddComponent<TimeController>();
    ASSERT_EQ(TimeController::I(), &fresh);
    EXPECT_FLOAT_EQ(Scale(), 0.25f); // not before its Start

    world_.Step(kRampFrame);

    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The pause stack and the two direct time settings, as scripts of calls with the time scale and
// the count of open screens after each call.
enum class Call { Open, Close, Normalize, ForceNormalize, Stop, ForceStop };

struct ScriptStep {
    Call call;
    float scale;
    int opened;
};

struct StackCase {
    std::string name;
    float initialScale;
    std::vector<ScriptStep> steps;
};

void PrintTo(const StackCase& stackCase, std::ostream* os) {
    *os << stackCase.name;
}

class TimeControllerStackTest : public TimeControllerTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(TimeControllerStackTest, FollowsTheScript) {
    SetScale(GetParam().initialScale);
    for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
        const ScriptStep& step = GetParam().steps[i];
        switch (step.call) {
        case Call::Open:
            controller_->ChangeScreenTime(true);
            break;
        case Call::Close:
            controller_->ChangeScreenTime(false);
            break;
        case Call::Normalize:
            controller_->NormalizeTimeScale(false);
            break;
        case Call::ForceNormalize:
            controller_->NormalizeTimeScale(true);
            break;
        case Call::Stop:
            controller_->StopTimeScale(false);
            break;
        case Call::ForceStop:
            controller_->StopTimeScale(true);
            break;
        }
        EXPECT_FLOAT_EQ(Scale(), step.scale) << "after call " << i;
        EXPECT_EQ(controller_->OpenedScreensAmount(), step.opened) << "after call " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Script, TimeControllerStackTest,
    ::testing::Values(
        StackCase{"TimeResumesOnlyWhenTheLastScreenCloses",
                  1.0f,
                  {{Call::Open, 0, 1}, {Call::Open, 0, 2}, {Call::Close, 0, 1}, {Call::Close, 1, 0}}},
        StackCase{"CloseOnAnEmptyStackStillResumes", 0.3f, {{Call::Close, 1, 0}, {Call::Close, 1, 0}}},
        StackCase{"OpeningHasNoUpperLimit",
                  1.0f,
                  {{Call::Open, 0, 1},
                   {Call::Open, 0, 2},
                   {Call::Open, 0, 3},
                   {Call::Close, 0, 2},
                   {Call::Close, 0, 1},
                   {Call::Close, 1, 0}}},
        StackCase{"NormalizeWaitsForOpenScreensUnlessForced",
                  1.0f,
                  {{Call::Open, 0, 1}, {Call::Normalize, 0, 1}, {Call::ForceNormalize, 1, 1}}},
        // After a forced resume the screen still counts: the next open keeps counting from it, and
        // the stack must be closed twice before an unforced stop applies again.
        StackCase{"ForcedNormalizeKeepsTheCount",
                  1.0f,
                  {{Call::Open, 0, 1},
                   {Call::ForceNormalize, 1, 1},
                   {Call::Open, 0, 2},
                   {Call::ForceNormalize, 1, 2},
                   {Call::Close, 1, 1},
                   {Call::Stop, 1, 1},
                   {Call::Close, 1, 0},
                   {Call::Stop, 0, 0}}},
        StackCase{
            "StopWaitsForOpenScreensUnlessForced",
            1.0f,
            {{Call::Open, 0, 1}, {Call::ForceNormalize, 1, 1}, {Call::Stop, 1, 1}, {Call::ForceStop, 0, 1}}},
        StackCase{"WithoutScreensEveryCallApplies",
                  0.5f,
                  {{Call::Stop, 0, 0},
                   {Call::Normalize, 1, 0},
                   {Call::ForceStop, 0, 0},
                   {Call::ForceNormalize, 1, 0}}}),
    [](const ::testing::TestParamInfo<StackCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(TimeControllerTest, EveryActiveSceneChangeEmptiesTheStackAndLeavesTheTimeScale) {
    const std::vector<engine::SceneHandle> route = {gameplay_, menu_, gameplay_};
    for (const engine::SceneHandle scene : route) {
        controller_->ChangeScreenTime(true);
        controller_->ChangeScreenTime(true);
        ASSERT_TRUE(world_.Scenes().SetActiveScene(scene));

        EXPECT_EQ(controller_->OpenedScreensAmount(), 0) << world_.Scenes().Info(scene).name;
        EXPECT_FLOAT_EQ(Scale(), 0.0f);
        // The screens left open no longer hold the game.
        controller_->NormalizeTimeScale(false);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
    }
}

// Its scene listener must go with it (the sanitizer reports a call into a destroyed controller).
TEST_F(TimeControllerTest, ADestroyedControllerNoLongerFollowsSceneChanges) {
    world_.Destroy(controller_->GetGameObject());
    world_.Step(kRampFrame);
    ASSERT_EQ(TimeController::I(), nullptr);

    EXPECT_TRUE(world_.Scenes().SetActiveScene(gameplay_));
    EXPECT_TRUE(world_.Scenes().SetActiveScene(menu_));
}

TEST_F(TimeControllerTest, ACopyLeavesTheTimeScaleAndTheStackAlone) {
    controller_->ChangeScreenTime(true);
    const engine::Ref<engine::GameObject> copy(world_.CreateGameObject("Copy"));
    copy->AddComponent<TimeController>();

    world_.Step(kRampFrame);

    EXPECT_FALSE(copy);
    EXPECT_EQ(TimeController::I(), controller_);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(controller_->OpenedScreensAmount(), 1);
}

// Both ramps step by 0.1 every 0.05 s of real time from their own starting point, land on the
// target on the tenth step, 0.45 s after the start, and end at the next check.
struct RampCase {
    std::string name;
    bool slowDown;
    float scaleBefore;
    std::vector<float> scales; // at the start, then after each ramp frame
};

void PrintTo(const RampCase& rampCase, std::ostream* os) {
    *os << rampCase.name;
}

class TimeControllerRampTest : public TimeControllerTest, public ::testing::WithParamInterface<RampCase> {};

TEST_P(TimeControllerRampTest, StepsToTheTargetInRealTime) {
    const RampCase& ramp = GetParam();
    SetScale(ramp.scaleBefore);
    const double startedAt = world_.Time().UnscaledTime();

    const engine::RoutineHandle handle = ramp.slowDown ? RunSlowDown() : RunSpeedUp();
    std::vector<float> scales = {Scale()};
    for (float scale : StepRamp(9)) {
        scales.push_back(scale);
    }

    ExpectScales(scales, ramp.scales);
    EXPECT_NEAR(world_.Time().UnscaledTime() - startedAt, 0.45, 1e-6);
    EXPECT_TRUE(Running(handle));
    world_.StepFrames(2, kRampFrame);
    EXPECT_FALSE(Running(handle));
    EXPECT_FLOAT_EQ(Scale(), ramp.scales.back());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TimeControllerRampTest,
    ::testing::Values(
        RampCase{
            "SlowDownFromNormal", true, 1.0f, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}},
        // The slow-down first puts time back to 1, so it always takes the full ramp.
        RampCase{"SlowDownStartsFromOne",
                 true,
                 0.35f,
                 {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.0f}},
        // Game time stands still at the start of a speed-up, so only real-time waits get it going.
        RampCase{
            "SpeedUpFromStopped", false, 0.0f, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
        RampCase{"SpeedUpStartsFromZero",
                 false,
                 1.0f,
                 {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}}),
    [](const ::testing::TestParamInfo<RampCase>& caseInfo) { return caseInfo.param.name; });

TEST_F(TimeControllerTest, RampsRequestedWhileAScreenIsOpenDoNothingAtAll) {
    controller_->ChangeScreenTime(true);

    const engine::RoutineHandle slow = RunSlowDown();
    const engine::RoutineHandle fast = RunSpeedUp();
    const std::vector<float> scales = StepRamp(3);

    EXPECT_FALSE(Running(slow));
    EXPECT_FALSE(Running(fast));
    ExpectScales(scales, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(controller_->OpenedScreensAmount(), 1);
}

TEST_F(TimeControllerTest, ARunningRampIgnoresScreensAndIsNotStoppedByARefusedRequest) {
    RunSpeedUp();
    StepRamp(2); // 0.3
    controller_->ChangeScreenTime(true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);

    // Refused while the screen is open: the speed-up goes on, from where it started.
    const engine::RoutineHandle refused = RunSlowDown();
    EXPECT_FALSE(Running(refused));
    ExpectScales(StepRamp(2), {0.4f, 0.5f});
    EXPECT_EQ(controller_->OpenedScreensAmount(), 1);
}

TEST_F(TimeControllerTest, StartingARampStopsTheOtherOne) {
    const engine::RoutineHandle slow = RunSlowDown();
    StepRamp(3); // 0.6

    const engine::RoutineHandle fast = RunSpeedUp();
    EXPECT_NEAR(Scale(), 0.1f, 1e-5f);
    const std::vector<float> scales = StepRamp(2);

    EXPECT_FALSE(Running(slow));
    EXPECT_TRUE(Running(fast));
    ExpectScales(scales, {0.2f, 0.3f});
}

TEST_F(TimeControllerTest, StartingTheSameRampAgainRestartsIt) {
    const engine::RoutineHandle first = RunSlowDown();
    StepRamp(3); // 0.6

    const engine::RoutineHandle second = RunSlowDown();
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
    const std::vector<float> scales = StepRamp(2);

    EXPECT_FALSE(Running(first));
    EXPECT_TRUE(Running(second));
    ExpectScales(scales, {0.8f, 0.7f});
}

TEST_F(TimeControllerTest, SceneChangeStopsARampWhereItIsAndEmptiesTheStack) {
    const engine::RoutineHandle slow = RunSlowDown();
    StepRamp(3); // 0.6
    ASSERT_TRUE(world_.Scenes().SetActiveScene(gameplay_));

    ExpectScales(StepRamp(3), {0.6f, 0.6f, 0.6f});
    EXPECT_FALSE(Running(slow));

    // A speed-up that went on under an open screen stops as well, and the screen is forgotten.
    RunSpeedUp();
    StepRamp(1); // 0.2
    controller_->ChangeScreenTime(true);
    StepRamp(1); // 0.3, written over the screen's pause
    ASSERT_TRUE(world_.Scenes().SetActiveScene(menu_));

    ExpectScales(StepRamp(2), {0.3f, 0.3f});
    EXPECT_EQ(controller_->OpenedScreensAmount(), 0);
}

TEST_F(TimeControllerTest, ADestroyedControllerEndsTheCallersRamp) {
    const engine::RoutineHandle slow = RunSlowDown();
    StepRamp(2);
    world_.Destroy(controller_->GetGameObject()); // at the end of the next frame, after one more step

    world_.StepFrames(2, kRampFrame);

    EXPECT_FALSE(Running(slow));
    ExpectScales(StepRamp(2), {0.6f, 0.6f});
}

TEST_F(TimeControllerTest, ARampStartedAfterItsControllerIsGoneDoesNothing) {
    engine::Routine pending = controller_->SlowTimeSpeed();
    SetScale(0.5f);
    world_.Destroy(controller_->GetGameObject());
    world_.Step(kRampFrame);

    const engine::RoutineHandle handle = caller_->StartRoutine(std::move(pending));
    StepRamp(2);

    EXPECT_FALSE(Running(handle));
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

} // namespace
