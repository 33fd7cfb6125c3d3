#include "core/events/ListenerToken.h"
#include "core/input/InputReaderSO.h"
#include "core/input/VexiumInputActions.h"
#include "engine/app/InputScriptFile.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/math/Vector.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vexium;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Heard {
    std::string what;
    engine::Vector2 value;
    bool operator==(const Heard& o) const {
        return what == o.what && std::fabs(value.x - o.value.x) < 1e-4f &&
               std::fabs(value.y - o.value.y) < 1e-4f;
    }
};
using Journal = std::vector<Heard>;

std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << h.what << "(" << h.value.x << ", " << h.value.y << ")";
}

// The hero movement as it listens to the reader: while enabled.
class MovementListener : public engine::Component {
public:
    MovementListener(std::shared_ptr<InputReaderSO> reader, Journal& journal)
        : reader_(std::move(reader)), journal_(journal) {}

protected:
    void OnEnable() override {
        reader_->JoystickMoveEvent.AddListener(this, &MovementListener::OnMove);
        reader_->ScreenTouchStartEvent.AddListener(this, &MovementListener::OnTouchStart);
        reader_->ScreenTouchStopEvent.AddListener(this, &MovementListener::OnTouchStop);
    }
    void OnDisable() override {
        reader_->JoystickMoveEvent.RemoveListener(this, &MovementListener::OnMove);
        reader_->ScreenTouchStartEvent.RemoveListener(this, &MovementListener::OnTouchStart);
        reader_->ScreenTouchStopEvent.RemoveListener(this, &MovementListener::OnTouchStop);
    }

private:
    void OnMove(engine::Vector2 v) { journal_.push_back({"move", v}); }
    void OnTouchStart(engine::Vector2 v) { journal_.push_back({"start", v}); }
    void OnTouchStop(engine::Vector2 v) { journal_.push_back({"stop", v}); }

    std::shared_ptr<InputReaderSO> reader_;
    Journal& journal_;
};

class InputReaderTest : public ::testing::Test {
protected:
    InputReaderTest() : input_(world_.System<engine::InputSystem>()) {
        reader_->OnEnable(world_);
        listener_ = &world_.CreateGameObject("hero").AddComponent<MovementListener>(reader_, journal_);
    }

    // Replays a script written to a file, as a recorded session is replayed.
    void
    Play(const std::string& script,
         engine::ScriptedInputDevice::Pointer pointer = engine::ScriptedInputDevice::Pointer::Touchscreen) {
        const std::filesystem::path file =
            world_.Data().Root() / ("session" + std::to_string(++scripts_) + ".txt");
        std::ofstream(file) << script;
        const auto parsed = engine::LoadInputScriptFile(file);
        ASSERT_TRUE(parsed.Ok()) << parsed.error;
        feeder_ = &input_.AddFeeder<engine::ScriptedInputDevice>(parsed.events, pointer);
    }
    void RunScript() {
        while (!feeder_->Finished()) {
            world_.Step(kFrame);
        }
        world_.StepFrames(3, kFrame);
    }
    Journal Only(const std::string& what) const {
        Journal out;
        for (const Heard& h : journal_) {
            if (h.what == what) {
                out.push_back(h);
            }
        }
        return out;
    }

    engine::World world_;
    engine::InputSystem& input_;
    std::shared_ptr<InputReaderSO> reader_ = std::make_shared<InputReaderSO>();
    MovementListener* listener_ = nullptr;
    engine::ScriptedInputDevice* feeder_ = nullptr;
    Journal journal_;
    int scripts_ = 0;
};

TEST_F(InputReaderTest, AScriptedSessionMovesTheReadersVectorAndEndsAtZero) {
    Play("0.10 move 0.0 1.0\n"
         "0.20 move -0.6 0.8\n"
         "0.30 move 0.0 0.0\n");
    world_.StepSeconds(0.15, kFrame);
    EXPECT_EQ(reader_->LastJoystickDirection(), (engine::Vector2{0.0f, 1.0f}));

    RunScript();

    EXPECT_EQ(Only("move"), (Journal{{"move", {0.0f, 1.0f}},
                                     {"move", {0.0f, 1.0f}},
                                     {"move", {-0.6f, 0.8f}},
                                     {"move", {0.0f, 0.0f}}}));
    EXPECT_EQ(reader_->LastJoystickDirection(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_TRUE(Only("start").empty());
}

TEST_F(InputReaderTest, OneTouchGivesOneStartAndOneStopWhateverHappensInBetween) {
    for (const auto pointer :
         {engine::ScriptedInputDevice::Pointer::Touchscreen, engine::ScriptedInputDevice::Pointer::Mouse}) {
        journal_.clear();
        Play("0.1 down 200 400\n"
             "0.2 drag 220 410\n"
             "0.3 drag 260 420\n"
             "0.4 up 260 420\n",
             pointer);
        RunScript();

        const Journal touches = [&] {
            Journal out;
            for (const Heard& h : journal_) {
                if (h.what != "move") {
                    out.push_back(h);
                }
            }
            return out;
        }();
        ASSERT_EQ(touches.size(), 2u)
            << (pointer == engine::ScriptedInputDevice::Pointer::Mouse ? "mouse" : "touch");
        EXPECT_EQ(touches[0], (Heard{"start", {200.0f, 400.0f}}));
        EXPECT_EQ(touches[1].what, "stop");
        EXPECT_TRUE(Only("move").empty());
        input_.RemoveFeeder(*feeder_);
    }
}

TEST_F(InputReaderTest, KeysGiveTheCompositesVectorAndReleasingThemGivesZero) {
    Play("0.1 key W down\n"
         "0.2 key D down\n"
         "0.3 key W up\n"
         "0.4 key D up\n");
    RunScript();

    const float diagonal = std::sqrt(0.5f);
    EXPECT_EQ(Only("move"), (Journal{{"move", {0.0f, 1.0f}},
                                     {"move", {0.0f, 1.0f}},
                                     {"move", {diagonal, diagonal}},
                                     {"move", {1.0f, 0.0f}},
                                     {"move", {0.0f, 0.0f}}}));
}

TEST_F(InputReaderTest, ASecondEnableBuildsNothingAndRegistersNothingTwice) {
    VexiumInputActions* const first = reader_->Input();
    ASSERT_NE(first, nullptr);
    reader_->OnEnable(world_);

    EXPECT_EQ(reader_->Input(), first);
    EXPECT_EQ(input_.Assets().size(), 1u);
    EXPECT_EQ(first->PlayerCallbackTargets(),
              std::vector<VexiumInputActions::IPlayerActions*>{reader_.get()});
    Play("0.1 move 1 0\n");
    RunScript();
    EXPECT_EQ(Only("move").size(), 2u); // started and performed, once each
}

TEST_F(InputReaderTest, OnlyThePlayerMapIsEnabled) {
    EXPECT_TRUE(reader_->Input()->Player().Enabled());
    EXPECT_FALSE(reader_->Input()->UI().Enabled());
}

TEST_F(InputReaderTest, ADisabledOrDestroyedListenerHearsNothing) {
    listener_->GetGameObject().SetActive(false);
    Play("0.1 move 1 0\n0.2 move 0 0\n");
    RunScript();
    EXPECT_TRUE(journal_.empty());

    listener_->GetGameObject().SetActive(true);
    world_.Destroy(listener_->GetGameObject());
    world_.Step(kFrame);
    Play("0.1 move 0 1\n");
    RunScript();
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(reader_->JoystickMoveEvent.ListenerCount(), 0u);
}

TEST_F(InputReaderTest, AReaderReleasedBeforeTheWorldLeavesNothingBehindToCall) {
    listener_->GetGameObject().SetActive(false);
    reader_.reset();
    Play("0.1 move 1 0\n0.2 down 5 5\n0.3 up 5 5\n");
    RunScript(); // the actions still run; nothing may call into the freed reader
    SUCCEED();
}

} // namespace
