/*
 * Feeds timed script text to the input system in place of real hardware and checks what the
 * actions, devices and log show afterwards. Play parses a script and hands its events to a
 * ScriptedInputDevice. Nothing is delivered until the world is stepped, when events that have come
 * due reach the devices and, through the bindings, the actions. The fixture's listeners append
 * each started, performed and canceled call to one shared list, so a test compares names, order,
 * values and times in one place.
 */
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputDevice.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Touch needs a press before it reports a position. With its Press interaction the tests expect
// performed twice per touch, once at the down and once at the up, and a drag in between adds none.
constexpr const char* kPlayerControls = R"json({"maps": [{"name": "Player", "actions": [
  {"name": "Move", "type": "Value", "expectedControlType": "Vector2",
   "bindings": [{"path": "<Gamepad>/leftStick"},
                {"composite": "2DVector", "parts": {"up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                                    "left": "<Keyboard>/a", "right": "<Keyboard>/d"}}]},
  {"name": "Touch", "type": "Value", "expectedControlType": "Vector2",
   "bindings": [{"composite": "OneModifier", "interactions": "Press(behavior=2)",
                 "parts": {"modifier": "<Pointer>/press", "binding": "<Pointer>/position"}}]},
  {"name": "Pause", "type": "Button", "bindings": [{"path": "<Keyboard>/escape"}]}]}]})json";

struct Heard {
    std::string what;
    Vector2 value;
    double time = 0.0;
};

class ScriptedInputTest : public ::testing::Test {
protected:
    // Checks here are EXPECT, since the fatal ASSERT macros contain a return that cannot be used
    // in a constructor.
    ScriptedInputTest() : input_(world_.AddSystem<InputSystem>()) {
        const auto loaded = input_.LoadAsset(kPlayerControls);
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        asset_ = loaded.asset;
        asset_->Enable();
        Listen("Move");
        Listen("Touch");
        Listen("Pause");
    }

    ScriptedInputDevice&
    Play(const char* script,
         ScriptedInputDevice::Pointer pointer = ScriptedInputDevice::Pointer::Touchscreen) {
        const auto parsed = InputScript::Parse(script);
        EXPECT_TRUE(parsed.Ok()) << parsed.error;
        return input_.AddFeeder<ScriptedInputDevice>(parsed.events, pointer);
    }

    // Records the three phases of one action as "name.phase", in the order they fire. Values are
    // read as Vector2 for Pause too, though tests look only at its names.
    void Listen(const std::string& name) {
        InputAction& action = *asset_->FindAction(name);
        // Both lambdas copy the name, because the handlers run long after Listen has returned. The
        // phase is a pointer to a string literal, which lives as long as the program.
        const auto note = [this, name](const char* phase) {
            return [this, name, phase](const InputActionContext& c) {
                heard_.push_back({name + "." + phase, c.ReadValue<Vector2>(), c.Time()});
            };
        };
        connections_.push_back(action.started.Connect(note("started")));
        connections_.push_back(action.performed.Connect(note("performed")));
        connections_.push_back(action.canceled.Connect(note("canceled")));
    }

    std::vector<std::string> HeardNames() const {
        std::vector<std::string> out;
        for (const Heard& h : heard_) {
            out.push_back(h.what);
        }
        return out;
    }

    // Must stay above input_: members are initialised in declaration order, and input_ is bound to
    // a system that world_ creates.
    World world_;
    InputSystem& input_;
    InputActionAsset* asset_ = nullptr;
    std::vector<Heard> heard_;
    // Declared last and so destroyed first, while heard_ and world_, which the connected handlers
    // depend on, still exist.
    std::vector<Connection> connections_;
};

using Names = std::vector<std::string>;

TEST_F(ScriptedInputTest, MoveVectorReachesTheMoveActionWhenDue) {
    Play("0.5 move 0.6 0.8\n"
         "1.0 move 0 0\n");
    // Four frames reach 0.4 s, short of the event at 0.5 s; the single step after them makes it
    // due.
    world_.StepFrames(4, 0.1);
    EXPECT_TRUE(heard_.empty());
    world_.Step(0.1);
    ASSERT_EQ(HeardNames(), (Names{"Move.started", "Move.performed"}));
    EXPECT_EQ(heard_.back().value, (Vector2{0.6f, 0.8f}));
    EXPECT_EQ(input_.GetGamepad().LeftStick(), (Vector2{0.6f, 0.8f}));
    // Another half second brings the clock to 1.0 s, where the zero vector cancels the action
    // instead of performing it again.
    world_.StepSeconds(0.5, 0.1);
    EXPECT_EQ(heard_.back().what, "Move.canceled");
    EXPECT_EQ(heard_.back().value, Vector2{});
}

TEST_F(ScriptedInputTest, TouchReachesThePressActionWithItsPosition) {
    const ScriptedInputDevice& script = Play("0.1 down 200 400\n"
                                             "0.2 drag 260 380\n"
                                             "0.3 up 260 380\n");
    world_.StepFrames(5, 0.1);
    EXPECT_EQ(HeardNames(), (Names{"Touch.started", "Touch.performed", "Touch.performed", "Touch.canceled"}));
    // The first note holds the position of the down event, not the later drag position.
    EXPECT_EQ(heard_.front().value, (Vector2{200.0f, 400.0f}));
    EXPECT_NEAR(heard_.front().time, 0.1, 1e-6);
    EXPECT_FALSE(input_.GetTouchscreen().IsPressed());
    // Lifting the finger ends the press but leaves the last position readable.
    EXPECT_EQ(input_.GetTouchscreen().Position(), (Vector2{260.0f, 380.0f}));
    EXPECT_TRUE(script.Finished());
}

TEST_F(ScriptedInputTest, PointerEventsCanDriveTheMouseInstead) {
    Play("0.1 down 10 20\n", ScriptedInputDevice::Pointer::Mouse);
    world_.StepFrames(2, 0.1);
    EXPECT_TRUE(input_.GetMouse().IsPressed(MouseButton::Left));
    EXPECT_FALSE(input_.GetTouchscreen().IsPressed());
    // Touch is bound to the general Pointer, so the mouse drives it as well. The script has no up
    // event, hence no second performed and no canceled.
    EXPECT_EQ(HeardNames(), (Names{"Touch.started", "Touch.performed"}));
}

TEST_F(ScriptedInputTest, EventsWithinOneFrameAreEachSeen) {
    Play("0.01 key Escape down\n"
         "0.02 key Escape up\n"
         "0.03 down 5 5\n"
         "0.04 up 5 5\n");
    // One frame covers all four events. They must be played one after another: applying only the
    // final state would show the key and the finger up and no action would fire.
    world_.Step(0.1);
    EXPECT_EQ(HeardNames(), (Names{"Pause.started", "Pause.performed", "Pause.canceled", "Touch.started",
                                   "Touch.performed", "Touch.performed", "Touch.canceled"}));
    const InputAction& pause = *asset_->FindAction("Pause");
    // Pressed and released can both hold for the same frame, while IsPressed tells only the state
    // at its end.
    EXPECT_TRUE(pause.WasPressedThisFrame());
    EXPECT_TRUE(pause.WasReleasedThisFrame());
    EXPECT_FALSE(pause.IsPressed());
}

TEST_F(ScriptedInputTest, ClicksGoToTheHookByElementName) {
    ScriptedInputDevice& script = Play("0.1 click Play Button\n"
                                       "0.2 click Settings\n");
    std::vector<std::string> clicked;
    // Set after Play but before the first step, since clicks are delivered while stepping. Names
    // may contain spaces, and each view is copied into an owned string.
    script.SetOnClick([&clicked](std::string_view name) { clicked.emplace_back(name); });
    world_.StepFrames(3, 0.1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Play Button", "Settings"}));
    EXPECT_TRUE(heard_.empty());
}

TEST_F(ScriptedInputTest, ClickWithoutAHookIsLogged) {
    Play("0.0 click Play\n");
    // The capture has to exist before the step, because the warning is written when the click
    // comes due, not when the script is parsed.
    LogCapture log(LogCapture::Echo::Off);
    world_.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "click on 'Play'"));
}

TEST_F(ScriptedInputTest, KeysDriveTheKeyboardComposite) {
    Play("0.1 key D down\n"
         "0.1 key W down\n");
    world_.Step(0.15);
    // D gives right and W gives up; the composite scales (1, 1) to length 1, about (0.707, 0.707),
    // so diagonals are no stronger than straight moves.
    EXPECT_EQ(asset_->FindAction("Move")->ReadValue<Vector2>(), (Vector2{1.0f, 1.0f}.Normalized()));
    EXPECT_TRUE(input_.GetKeyboard().IsPressed("w"));
}

TEST_F(ScriptedInputTest, AnUnknownKeyIsLoggedAndPressesNothingWhileEveryKeyOfAKeyboardIsTaken) {
    Play("0.0 key Escpe down\n"
         "0.0 key F13 down\n"
         "0.0 key Esc down\n"
         "0.0 key F11 down\n"
         "0.0 key upArrow down\n"
         "0.0 key 7 down\n");
    LogCapture log(LogCapture::Echo::Off);
    world_.Step(0.1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no key named 'Escpe'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no key named 'F13'"));
    // Exactly two warnings, for Escpe and F13, also proves that the four valid names were accepted
    // silently.
    EXPECT_EQ(log.Count("no key named"), 2u);
    EXPECT_FALSE(input_.GetKeyboard().IsPressed("escpe"));
    for (const char* key : {"escape", "f11", "upArrow", "7"}) {
        EXPECT_TRUE(input_.GetKeyboard().IsPressed(key)) << key;
    }
    EXPECT_EQ(HeardNames(), (Names{"Pause.started", "Pause.performed"})) << "Esc is the escape key";
}

} // namespace
} // namespace engine
