#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
namespace {

// A phone game's controls: a Player map (a move vector from stick or keys, a screen touch) and a
// UI map, with the five usual control schemes.
constexpr const char* kControls = R"json({
  "name": "Controls",
  "maps": [
    { "name": "Player", "id": "0f1c", "actions": [
      { "name": "Move", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true,
        "bindings": [
          { "path": "<Gamepad>/leftStick", "groups": ";Gamepad" },
          { "name": "WASD", "composite": "Dpad", "parts": {
              "up":    [ { "path": "<Keyboard>/w", "groups": ";Keyboard&Mouse" },
                         { "path": "<Keyboard>/upArrow", "groups": ";Keyboard&Mouse" } ],
              "down":  [ { "path": "<Keyboard>/s", "groups": ";Keyboard&Mouse" },
                         { "path": "<Keyboard>/downArrow", "groups": ";Keyboard&Mouse" } ],
              "left":  [ { "path": "<Keyboard>/a", "groups": ";Keyboard&Mouse" },
                         { "path": "<Keyboard>/leftArrow", "groups": ";Keyboard&Mouse" } ],
              "right": [ { "path": "<Keyboard>/d", "groups": ";Keyboard&Mouse" },
                         { "path": "<Keyboard>/rightArrow", "groups": ";Keyboard&Mouse" } ] } },
          { "path": "<XRController>/{Primary2DAxis}", "groups": "XR" },
          { "path": "<Joystick>/stick", "groups": "Joystick" } ] },
      { "name": "ScreenTouch", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true,
        "bindings": [
          { "name": "Mouse", "composite": "OneModifier", "interactions": "Press(behavior=2)", "parts": {
              "modifier": { "path": "<Touchscreen>/Press", "groups": "Touch" },
              "binding":  { "path": "<Touchscreen>/position", "groups": "Touch" } } },
          { "name": "Touch", "composite": "OneModifier", "interactions": "Press(behavior=2)", "parts": {
              "modifier": { "path": "<Mouse>/leftButton", "groups": "Keyboard&Mouse" },
              "binding":  { "path": "<Mouse>/position", "groups": "Keyboard&Mouse" } } } ] } ] },
    { "name": "UI", "actions": [
      { "name": "Navigate", "type": "PassThrough", "expectedControlType": "Vector2", "bindings": [
          { "name": "Gamepad", "composite": "2DVector", "groups": ";Gamepad", "parts": {
              "up": ["<Gamepad>/leftStick/up", "<Gamepad>/rightStick/up"],
              "down": ["<Gamepad>/leftStick/down", "<Gamepad>/rightStick/down"],
              "left": ["<Gamepad>/leftStick/left", "<Gamepad>/rightStick/left"],
              "right": ["<Gamepad>/leftStick/right", "<Gamepad>/rightStick/right"] } },
          { "path": "<Gamepad>/dpad", "groups": ";Gamepad" },
          { "name": "Joystick", "composite": "2DVector", "groups": "Joystick", "parts": {
              "up": "<Joystick>/stick/up", "down": "<Joystick>/stick/down",
              "left": "<Joystick>/stick/left", "right": "<Joystick>/stick/right" } },
          { "name": "Keyboard", "composite": "2DVector", "groups": "Keyboard&Mouse", "parts": {
              "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
              "left": ["<Keyboard>/a", "<Keyboard>/leftArrow"],
              "right": ["<Keyboard>/d", "<Keyboard>/rightArrow"] } } ] },
      { "name": "Submit", "type": "Button", "expectedControlType": "Button",
        "bindings": [ { "path": "*/{Submit}", "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR" } ] },
      { "name": "Cancel", "type": "Button", "expectedControlType": "Button",
        "bindings": [ { "path": "*/{Cancel}", "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR" } ] },
      { "name": "Point", "type": "PassThrough", "expectedControlType": "Vector2", "initialStateCheck": true,
        "bindings": [ { "path": "<Mouse>/position", "groups": "Keyboard&Mouse" },
                      { "path": "<Pen>/position", "groups": "Keyboard&Mouse" },
                      { "path": "<Touchscreen>/touch*/position", "groups": "Touch" } ] },
      { "name": "Click", "type": "PassThrough", "expectedControlType": "Button", "initialStateCheck": true,
        "bindings": [ { "path": "<Mouse>/leftButton", "groups": ";Keyboard&Mouse" },
                      { "path": "<Pen>/tip", "groups": ";Keyboard&Mouse" },
                      { "path": "<Touchscreen>/touch*/press", "groups": "Touch" },
                      { "path": "<XRController>/trigger", "groups": "XR" } ] },
      { "name": "ScrollWheel", "type": "PassThrough", "expectedControlType": "Vector2",
        "bindings": [ { "path": "<Mouse>/scroll", "groups": ";Keyboard&Mouse" } ] },
      { "name": "TrackedDeviceOrientation", "type": "PassThrough", "expectedControlType": "Quaternion",
        "bindings": [ { "path": "<XRController>/deviceRotation", "groups": "XR" } ] } ] } ],
  "controlSchemes": [
    { "name": "Keyboard&Mouse", "devices": ["<Keyboard>", "<Mouse>"] },
    { "name": "Gamepad", "devices": ["<Gamepad>"] },
    { "name": "Touch", "devices": ["<Touchscreen>"] },
    { "name": "Joystick", "devices": ["<Joystick>"] },
    { "name": "XR", "devices": ["<XRController>"] } ]
})json";

constexpr float kDiagonal = 0.70710678f;

struct Call {
    InputActionPhase phase;
    Vector2 value;
};

// Everything an action tells its listeners, in order.
class Calls {
public:
    explicit Calls(InputAction& action) {
        const auto record = [this](const InputActionContext& c) {
            calls_.push_back({c.Phase(), c.ReadValue<Vector2>()});
        };
        connections_.push_back(action.started.Connect(record));
        connections_.push_back(action.performed.Connect(record));
        connections_.push_back(action.canceled.Connect(record));
    }

    std::vector<InputActionPhase> Phases() const {
        std::vector<InputActionPhase> out;
        for (const Call& c : calls_) {
            out.push_back(c.phase);
        }
        return out;
    }
    const std::vector<Call>& All() const { return calls_; }
    const Call& Last() const { return calls_.back(); }
    std::size_t Count(InputActionPhase phase) const {
        return static_cast<std::size_t>(
            std::count_if(calls_.begin(), calls_.end(), [phase](const Call& c) { return c.phase == phase; }));
    }
    bool Empty() const { return calls_.empty(); }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
    std::vector<Connection> connections_;
};

using Phase = InputActionPhase;
using Phases = std::vector<InputActionPhase>;

void ExpectVector(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class InputActionTest : public ::testing::Test {
protected:
    InputActionTest() : input_(world_.AddSystem<InputSystem>()) {
        const InputAssetLoadResult loaded = input_.LoadAsset(kControls);
        EXPECT_TRUE(loaded.Ok()) << loaded.error;
        asset_ = loaded.asset;
        asset_->FindActionMap("Player")->Enable();
    }

    InputAction& Action(std::string_view name) { return *asset_->FindAction(name); }
    void Frame() { world_.Step(1.0 / 60.0); }

    World world_;
    InputSystem& input_;
    InputActionAsset* asset_ = nullptr;
};

TEST_F(InputActionTest, AssetHoldsItsMapsActionsAndSchemes) {
    ASSERT_EQ(asset_->Maps().size(), 2u);
    EXPECT_EQ(asset_->Name(), "Controls");
    EXPECT_EQ(asset_->FindActionMap("player")->Id(), "0f1c");
    EXPECT_EQ(asset_->FindAction("Player/Move"), asset_->FindAction("move"));
    EXPECT_EQ(asset_->FindAction("UI/Move"), nullptr);
    EXPECT_EQ(asset_->Actions().size(), 9u);
    EXPECT_EQ(Action("Move").Type(), InputActionType::Value);
    EXPECT_EQ(Action("Move").ExpectedControlType(), "Vector2");
    EXPECT_EQ(Action("Move").Bindings().size(), 4u);
    EXPECT_EQ(Action("Move").Bindings()[1].parts.size(), 8u);
    EXPECT_TRUE(asset_->FindActionMap("Player")->Enabled());
    EXPECT_FALSE(asset_->FindActionMap("UI")->Enabled());
    EXPECT_EQ(Action("Point").Phase(), Phase::Disabled);

    ASSERT_EQ(asset_->ControlSchemes().size(), 5u);
    EXPECT_EQ(asset_->FindControlSchemeIndex("touch"), 2);
    EXPECT_EQ(asset_->FindControlSchemeIndex("Pen"), -1);
    EXPECT_EQ(asset_->ControlSchemes()[0].bindingGroup, "Keyboard&Mouse");
    EXPECT_EQ(asset_->ControlSchemes()[0].devices[1].layout, "mouse");
}

TEST_F(InputActionTest, KeysMakeTheCompositeVectorWithNormalisedDiagonals) {
    struct Case {
        std::vector<const char*> keys;
        Vector2 expected;
    };
    const std::vector<Case> cases = {
        {{"w"}, {0.0f, 1.0f}},
        {{"s"}, {0.0f, -1.0f}},
        {{"a"}, {-1.0f, 0.0f}},
        {{"d"}, {1.0f, 0.0f}},
        {{"w", "d"}, {kDiagonal, kDiagonal}},
        {{"a", "s"}, {-kDiagonal, -kDiagonal}},
        {{"upArrow", "leftArrow"}, {-kDiagonal, kDiagonal}},
        {{"w", "upArrow"}, {0.0f, 1.0f}},
        {{"w", "s"}, {0.0f, 0.0f}},
        {{"w", "s", "d"}, {1.0f, 0.0f}},
        {{}, {0.0f, 0.0f}},
    };
    Keyboard& keyboard = input_.GetKeyboard();
    for (const Case& c : cases) {
        keyboard.ReleaseAll();
        for (const char* key : c.keys) {
            keyboard.Press(key);
        }
        Frame();
        SCOPED_TRACE(testing::Message()
                     << c.keys.size() << " keys, expecting (" << c.expected.x << ", " << c.expected.y << ")");
        ExpectVector(Action("Move").ReadValue<Vector2>(), c.expected);
    }
}

TEST_F(InputActionTest, MoveStartsOnLeavingZeroPerformsOnChangesAndCancelsWithZero) {
    Calls calls(Action("Move"));
    Keyboard& keyboard = input_.GetKeyboard();
    keyboard.Press("d");
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Performed}));
    ExpectVector(calls.Last().value, {1.0f, 0.0f});
    EXPECT_EQ(Action("Move").Phase(), Phase::Performed);

    Frame();
    EXPECT_EQ(calls.All().size(), 2u) << "an unchanged value performs nothing";

    keyboard.Press("w");
    Frame();
    EXPECT_EQ(calls.All().size(), 3u);
    EXPECT_EQ(calls.Last().phase, Phase::Performed);
    ExpectVector(calls.Last().value, {kDiagonal, kDiagonal});

    keyboard.Release("d");
    keyboard.Release("w");
    Frame();
    EXPECT_EQ(calls.Last().phase, Phase::Canceled);
    ExpectVector(calls.Last().value, {0.0f, 0.0f});
    EXPECT_EQ(Action("Move").Phase(), Phase::Waiting);
    ExpectVector(Action("Move").ReadValue<Vector2>(), {0.0f, 0.0f});
}

TEST_F(InputActionTest, GamepadStickIsReadAsItIsAndTheStrongerControlWins) {
    Calls calls(Action("Move"));
    Gamepad& pad = input_.GetGamepad();
    pad.SetLeftStick({0.03f, -0.04f}); // no dead zone of the engine's own
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Performed}));
    ExpectVector(calls.Last().value, {0.03f, -0.04f});
    EXPECT_EQ(Action("Move").ActiveControl()->Name(), "leftStick");
    EXPECT_EQ(&Action("Move").ActiveControl()->Device(), &pad);

    input_.GetKeyboard().Press("a"); // length 1 beats 0.05
    Frame();
    ExpectVector(Action("Move").ReadValue<Vector2>(), {-1.0f, 0.0f});
    input_.GetKeyboard().Release("a");
    Frame();
    ExpectVector(Action("Move").ReadValue<Vector2>(), {0.03f, -0.04f});
    EXPECT_EQ(calls.Count(Phase::Canceled), 0u);

    pad.SetLeftStick({});
    Frame();
    EXPECT_EQ(calls.Last().phase, Phase::Canceled);
}

TEST_F(InputActionTest, TouchPressStartsWithItsPositionAndReleaseCancelsOnce) {
    Calls calls(Action("ScreenTouch"));
    Touchscreen& touch = input_.GetTouchscreen();
    touch.Press({200.0f, 400.0f});
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Performed}));
    ExpectVector(calls.All().front().value, {200.0f, 400.0f});

    // Holding and dragging fires nothing, but the value follows the finger.
    touch.Move({260.0f, 380.0f});
    Frame();
    Frame();
    EXPECT_EQ(calls.All().size(), 2u);
    ExpectVector(Action("ScreenTouch").ReadValue<Vector2>(), {260.0f, 380.0f});
    EXPECT_TRUE(Action("ScreenTouch").IsInProgress());

    touch.Release();
    Frame();
    EXPECT_EQ(calls.Count(Phase::Started), 1u);
    EXPECT_EQ(calls.Count(Phase::Canceled), 1u);
    EXPECT_EQ(calls.Last().phase, Phase::Canceled);
    EXPECT_EQ(Action("ScreenTouch").Phase(), Phase::Waiting);
}

TEST_F(InputActionTest, TouchAtTheScreenCornerStillPresses) {
    Calls calls(Action("ScreenTouch"));
    input_.GetTouchscreen().Press({0.0f, 0.0f});
    Frame();
    EXPECT_EQ(calls.Count(Phase::Started), 1u);
}

TEST_F(InputActionTest, MouseButtonAlsoTouchesButOnlyOnePressDrivesTheAction) {
    Calls calls(Action("ScreenTouch"));
    Mouse& mouse = input_.GetMouse();
    mouse.SetPosition({10.0f, 20.0f});
    mouse.SetButton(MouseButton::Left, true);
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Performed}));
    ExpectVector(calls.Last().value, {10.0f, 20.0f});

    input_.GetTouchscreen().Press({500.0f, 500.0f});
    Frame();
    EXPECT_EQ(calls.All().size(), 2u) << "the touch waits while the mouse press is in progress";

    mouse.SetButton(MouseButton::Left, false);
    Frame();
    EXPECT_EQ(calls.Count(Phase::Canceled), 1u);
    EXPECT_EQ(calls.Count(Phase::Started), 1u) << "the touch held all along does not start by itself";
}

TEST_F(InputActionTest, PointPassesEveryPositionThrough) {
    asset_->FindActionMap("UI")->Enable();
    Calls calls(Action("Point"));
    Mouse& mouse = input_.GetMouse();
    mouse.SetPosition({1.0f, 2.0f});
    Frame();
    mouse.SetPosition({3.0f, 4.0f});
    Frame();
    Frame();
    input_.GetTouchscreen().Move({50.0f, 60.0f});
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Performed, Phase::Performed, Phase::Performed}));
    ExpectVector(calls.All()[0].value, {1.0f, 2.0f});
    ExpectVector(calls.All()[1].value, {3.0f, 4.0f});
    ExpectVector(calls.All()[2].value, {50.0f, 60.0f});
    EXPECT_EQ(Action("Point").Phase(), Phase::Performed);
}

TEST_F(InputActionTest, DisabledMapFiresNothingAndDisablingCancelsWhatIsInProgress) {
    Calls point(Action("Point"));
    Calls navigate(Action("Navigate"));
    input_.GetMouse().SetPosition({5.0f, 5.0f});
    input_.GetKeyboard().Press("w");
    Frame();
    EXPECT_TRUE(point.Empty());
    EXPECT_TRUE(navigate.Empty());
    EXPECT_EQ(Action("Point").Phase(), Phase::Disabled);

    Calls move(Action("Move"));
    ASSERT_TRUE(Action("Move").IsInProgress());
    asset_->FindActionMap("Player")->Disable();
    EXPECT_EQ(move.Phases(), (Phases{Phase::Canceled}));
    ExpectVector(move.Last().value, {0.0f, 0.0f});
    EXPECT_EQ(Action("Move").Phase(), Phase::Disabled);

    input_.GetKeyboard().Press("d");
    Frame();
    EXPECT_EQ(move.All().size(), 1u);
    ExpectVector(Action("Move").ReadValue<Vector2>(), {0.0f, 0.0f});
}

TEST_F(InputActionTest, ButtonPressesOncePerPressWithFrameFlags) {
    asset_->FindActionMap("UI")->Enable();
    InputAction& submit = Action("Submit");
    Calls calls(submit);
    Keyboard& keyboard = input_.GetKeyboard();
    keyboard.Press("Return"); // the keyboard's submit key, under another spelling
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Performed}));
    EXPECT_TRUE(submit.IsPressed());
    EXPECT_TRUE(submit.WasPressedThisFrame());
    EXPECT_TRUE(submit.WasPerformedThisFrame());
    EXPECT_TRUE(submit.ReadValue<bool>());
    Frame();
    EXPECT_TRUE(submit.IsPressed());
    EXPECT_FALSE(submit.WasPressedThisFrame());
    EXPECT_FALSE(submit.WasPerformedThisFrame());
    keyboard.Release("enter");
    Frame();
    EXPECT_EQ(calls.Last().phase, Phase::Canceled);
    EXPECT_FALSE(submit.IsPressed());
    EXPECT_TRUE(submit.WasReleasedThisFrame());

    // The gamepad's south button serves the same usage.
    input_.GetGamepad().SetButton(GamepadButton::South, true);
    Frame();
    EXPECT_EQ(calls.Count(Phase::Performed), 2u);
}

TEST_F(InputActionTest, ButtonIgnoresAKeyHeldBeforeEnableButAValueDoesNot) {
    Keyboard& keyboard = input_.GetKeyboard();
    keyboard.Press("escape");
    input_.GetGamepad().SetButton(GamepadButton::South, false);
    input_.GetGamepad().SetLeftStick({0.0f, 0.5f});
    Frame();
    asset_->FindActionMap("Player")->Disable();
    Calls cancel(Action("Cancel"));
    Calls move(Action("Move"));
    asset_->Enable();
    Frame();
    EXPECT_TRUE(cancel.Empty()) << "a button without the initial check waits for a fresh press";
    EXPECT_EQ(move.Phases(), (Phases{Phase::Started, Phase::Performed})) << "a value always checks";

    keyboard.Release("escape");
    Frame();
    keyboard.Press("escape");
    Frame();
    EXPECT_EQ(cancel.Phases(), (Phases{Phase::Started, Phase::Performed}));
}

TEST_F(InputActionTest, BindingMaskKeepsOneControlScheme) {
    asset_->SetBindingMask("Gamepad");
    input_.GetKeyboard().Press("w");
    Frame();
    ExpectVector(Action("Move").ReadValue<Vector2>(), {0.0f, 0.0f});
    input_.GetGamepad().SetLeftStick({1.0f, 0.0f});
    Frame();
    ExpectVector(Action("Move").ReadValue<Vector2>(), {1.0f, 0.0f});

    asset_->SetBindingMask(std::nullopt);
    input_.GetGamepad().SetLeftStick({});
    Frame();
    ExpectVector(Action("Move").ReadValue<Vector2>(), {0.0f, 1.0f});
}

TEST_F(InputActionTest, DevicesLimitWhatTheAssetReads) {
    const InputDevice* touchOnly = &input_.GetTouchscreen();
    asset_->SetDevices(std::vector<const InputDevice*>{touchOnly});
    Calls calls(Action("ScreenTouch"));
    input_.GetMouse().SetButton(MouseButton::Left, true);
    Frame();
    EXPECT_TRUE(calls.Empty());
    input_.GetTouchscreen().Press({1.0f, 1.0f});
    Frame();
    EXPECT_EQ(calls.Count(Phase::Started), 1u);
}

TEST_F(InputActionTest, ListenerMayDisableTheMapDuringACallback) {
    Calls calls(Action("Move"));
    const Connection stop = Action("Move").started.Connect(
        [this](const InputActionContext&) { asset_->FindActionMap("Player")->Disable(); });
    input_.GetKeyboard().Press("w");
    Frame();
    EXPECT_EQ(calls.Phases(), (Phases{Phase::Started, Phase::Canceled}));
    EXPECT_EQ(Action("Move").Phase(), Phase::Disabled);
}

TEST_F(InputActionTest, ListenerMayRemoveTheAssetDuringACallback) {
    bool removed = false;
    const Connection remove = Action("Move").performed.Connect([this, &removed](const InputActionContext&) {
        input_.RemoveAsset(*asset_);
        removed = true;
    });
    input_.GetKeyboard().Press("w");
    Frame();
    EXPECT_TRUE(removed);
    EXPECT_TRUE(input_.Assets().empty());
    Frame();
}

TEST(InputSystem, PathOnAKnownDeviceWithoutSuchControlIsLoggedOnce) {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>();
    LogCapture log(LogCapture::Echo::Off);
    const auto loaded = input.LoadAsset(R"j({"maps": [{"name": "M", "actions": [
        {"name": "A", "type": "Button",
         "bindings": [{"path": "<Mouse>/wheelButton"}, {"path": "<Mouse>/wheelButton"},
                                                     {"path": "<Pen>/tip"}]}]}]})j");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    EXPECT_EQ(log.Count("<mouse>/wheelbutton"), 1u);
    EXPECT_FALSE(log.Contains("pen")) << "a device the machine does not have is not a mistake";
}

TEST(InputSystem, ResolvesPointerPathsOnMouseAndTouchscreen) {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>();
    const LogCapture quiet(LogCapture::Echo::Off);
    std::string error;
    const auto press = input.Resolve(*InputBindingPath::Parse("<Pointer>/press", error));
    ASSERT_EQ(press.size(), 2u);
    EXPECT_EQ(&press[0].control->Device(), &input.GetMouse());
    EXPECT_EQ(&press[1].control->Device(), &input.GetTouchscreen());
    EXPECT_EQ(input.Resolve(*InputBindingPath::Parse("<Touchscreen>/primaryTouch/position", error)).size(),
              1u);
    EXPECT_EQ(input.Resolve(*InputBindingPath::Parse("<Gamepad>/leftStick/up", error)).front().part,
              InputControlPart::Up);
    EXPECT_TRUE(input.Resolve(*InputBindingPath::Parse("<Gamepad>/buttonSouth/up", error)).empty());
}

TEST(InputSystem, PointerPressReadsWhicheverPointerIsDown) {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>();
    const auto loaded = input.LoadAsset(R"j({"maps": [{"name": "M", "actions": [
        {"name": "Press", "type": "Button", "bindings": [{"path": "<Pointer>/press"}]},
        {"name": "Where", "type": "Value", "expectedControlType": "Vector2",
         "bindings": [{"path": "<Pointer>/position"}]}]}]})j");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    loaded.asset->Enable();
    InputAction& press = *loaded.asset->FindAction("Press");
    InputAction& where = *loaded.asset->FindAction("Where");

    input.GetMouse().SetPosition({5.0f, 6.0f});
    input.GetTouchscreen().Press({70.0f, 80.0f});
    world.Step(0.1);
    EXPECT_TRUE(press.IsPressed());
    ExpectVector(where.ReadValue<Vector2>(), {70.0f, 80.0f}); // the pointer used last
    input.GetTouchscreen().Release();
    world.Step(0.1);
    EXPECT_FALSE(press.IsPressed());
    input.GetMouse().SetButton(MouseButton::Left, true);
    input.GetMouse().SetPosition({7.0f, 8.0f});
    world.Step(0.1);
    EXPECT_TRUE(press.IsPressed());
    ExpectVector(where.ReadValue<Vector2>(), {7.0f, 8.0f});
}

TEST(InputSystem, ProcessorsShapeTheValue) {
    World world;
    InputSystem& input = world.AddSystem<InputSystem>();
    const auto loaded = input.LoadAsset(R"j({"maps": [{"name": "M", "actions": [
        {"name": "Look", "type": "Value", "expectedControlType": "Vector2",
         "processors": "ScaleVector2(x=2, y=3)",
         "bindings": [{"path": "<Gamepad>/rightStick",
                       "processors": "StickDeadzone(min=0.2,max=0.8); InvertVector2(invertX=false)"}]
},
        {"name": "Throttle", "type": "Value", "expectedControlType": "Axis",
         "bindings": [{"composite": "1DAxis(minValue=-2)",
                       "parts": {"negative": "<Keyboard>/q", "positive": "<Keyboard>/e"},
                       "processors": "Clamp(min=-1.5, max=1)"}]}]
}]
})j");
    ASSERT_TRUE(loaded.Ok()) << loaded.error;
    loaded.asset->Enable();
    struct Case {
        Vector2 stick;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0.1f, 0.0f}, {0.0f, 0.0f}},  // inside the dead zone
        {{0.0f, 0.5f}, {0.0f, -1.5f}}, // (0.5 - 0.2) / 0.6 = 0.5, y inverted, scaled by 3
        {{0.9f, 0.0f}, {2.0f, 0.0f}},  // past the outer edge: length 1, scaled by 2
    };
    for (const Case& c : cases) {
        input.GetGamepad().SetRightStick(c.stick);
        world.Step(0.1);
        ExpectVector(loaded.asset->FindAction("Look")->ReadValue<Vector2>(), c.expected);
    }
    input.GetKeyboard().Press("q");
    world.Step(0.1);
    EXPECT_FLOAT_EQ(loaded.asset->FindAction("Throttle")->ReadValue<float>(), -1.5f);
}

} // namespace
} // namespace engine
