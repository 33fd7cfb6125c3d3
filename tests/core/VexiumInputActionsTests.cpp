#include "core/input/VexiumInputActions.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vexium;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A callback target that notes every notification it gets.
class Recorder : public VexiumInputActions::IPlayerActions {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnMove(const engine::InputActionContext& context) override { Note("move", context); }
    void OnScreenTouch(const engine::InputActionContext& context) override { Note("touch", context); }

private:
    void Note(const std::string& action, const engine::InputActionContext& context) {
        const char* phase = context.Started() ? "started" : context.Performed() ? "performed" : "canceled";
        journal_.push_back(name_ + "." + action + "." + phase);
    }
    std::vector<std::string>& journal_;
    std::string name_;
};

// A callback target that is a scene object.
class RecordingComponent : public engine::Component, public VexiumInputActions::IPlayerActions {
public:
    explicit RecordingComponent(std::vector<std::string>& journal) : journal_(journal) {}
    void OnMove(const engine::InputActionContext&) override { journal_.push_back("component.move"); }
    void OnScreenTouch(const engine::InputActionContext&) override { journal_.push_back("component.touch"); }

private:
    std::vector<std::string>& journal_;
};

class VexiumInputActionsTest : public ::testing::Test {
protected:
    VexiumInputActionsTest() : input_(world_.System<engine::InputSystem>()) {}

    void Move(engine::Vector2 value) {
        input_.GetGamepad().SetLeftStick(value);
        world_.Step(kFrame);
    }

    engine::World world_;
    engine::InputSystem& input_;
    std::vector<std::string> journal_;
};

TEST_F(VexiumInputActionsTest, TheGamesFileBuildsBothMapsAndEveryBindingResolves) {
    const engine::LogCapture log(engine::LogCapture::Echo::On, engine::LogLevel::Warning);
    VexiumInputActions actions(world_);

    EXPECT_EQ(actions.Asset().Name(), "VexiumInputActions");
    EXPECT_EQ(actions.Player().Move().Name(), "Move");
    EXPECT_EQ(actions.Player().ScreenTouch().Name(), "ScreenTouch");
    EXPECT_EQ(actions.UI().TrackedDeviceOrientation().Name(), "TrackedDeviceOrientation");
    EXPECT_EQ(actions.Actions().size(), 12u);
    EXPECT_FALSE(actions.Player().Enabled());
    EXPECT_FALSE(actions.UI().Enabled());
    // A misspelt control in the file would be reported while its bindings are resolved.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    struct Scheme {
        const engine::InputControlScheme& scheme;
        std::string name;
        std::vector<std::string> layouts;
    };
    for (const Scheme& s :
         std::vector<Scheme>{{actions.KeyboardMouseScheme(), "Keyboard&Mouse", {"keyboard", "mouse"}},
                             {actions.GamepadScheme(), "Gamepad", {"gamepad"}},
                             {actions.TouchScheme(), "Touch", {"touchscreen"}},
                             {actions.JoystickScheme(), "Joystick", {"joystick"}},
                             {actions.XRScheme(), "XR", {"xrcontroller"}}}) {
        EXPECT_EQ(s.scheme.name, s.name);
        std::vector<std::string> layouts;
        for (const auto& device : s.scheme.devices) {
            layouts.push_back(device.layout);
            EXPECT_FALSE(device.optional) << s.name;
        }
        EXPECT_EQ(layouts, s.layouts) << s.name;
    }
}

// The touch composite is named "Mouse" and the mouse composite "Touch"; what counts is the group
// of their parts, which the control schemes select.
TEST_F(VexiumInputActionsTest, EachPointerBindsToItsOwnSchemesGroup) {
    VexiumInputActions actions(world_);
    Recorder recorder(journal_, "r");
    actions.Player().AddCallbacks(&recorder);
    actions.Player().Enable();
    struct Case {
        std::string mask;
        bool touchHeard;
        bool mouseHeard;
    };
    for (const Case& c : std::vector<Case>{{"Touch", true, false}, {"Keyboard&Mouse", false, true}}) {
        actions.SetBindingMask(c.mask);
        journal_.clear();
        input_.GetTouchscreen().Press({10.0f, 20.0f});
        world_.Step(kFrame);
        input_.GetTouchscreen().Release();
        world_.Step(kFrame);
        EXPECT_EQ(!journal_.empty(), c.touchHeard) << c.mask;

        journal_.clear();
        input_.GetMouse().SetPosition({30.0f, 40.0f});
        input_.GetMouse().SetButton(engine::MouseButton::Left, true);
        world_.Step(kFrame);
        input_.GetMouse().SetButton(engine::MouseButton::Left, false);
        world_.Step(kFrame);
        EXPECT_EQ(!journal_.empty(), c.mouseHeard) << c.mask;
    }
}

TEST_F(VexiumInputActionsTest, CallbackTargetsAreRegisteredOnceAndGetEveryPhase) {
    VexiumInputActions actions(world_);
    Recorder a(journal_, "a");
    Recorder b(journal_, "b");
    actions.Player().AddCallbacks(&a);
    actions.Player().AddCallbacks(&a); // already registered
    actions.Player().AddCallbacks(nullptr);
    actions.Player().AddCallbacks(&b);
    actions.Player().Enable();

    Move({1.0f, 0.0f});
    Move({0.0f, 0.0f});

    EXPECT_EQ(journal_, (std::vector<std::string>{"a.move.started", "b.move.started", "a.move.performed",
                                                  "b.move.performed", "a.move.canceled", "b.move.canceled"}));
    EXPECT_EQ(actions.PlayerCallbackTargets(), (std::vector<VexiumInputActions::IPlayerActions*>{&a, &b}));
}

TEST_F(VexiumInputActionsTest, UnregisteringEndsTheCallsAndSettingReplacesEveryTarget) {
    VexiumInputActions actions(world_);
    Recorder a(journal_, "a");
    Recorder b(journal_, "b");
    Recorder c(journal_, "c");
    actions.Player().AddCallbacks(&a);
    actions.Player().AddCallbacks(&b);
    actions.Player().Enable();

    actions.Player().UnregisterCallbacks(&a);
    Move({1.0f, 0.0f});
    EXPECT_EQ(journal_, (std::vector<std::string>{"b.move.started", "b.move.performed"}));
    // An unregistered target stays listed, so adding it again does nothing.
    EXPECT_EQ(actions.PlayerCallbackTargets(), (std::vector<VexiumInputActions::IPlayerActions*>{&a, &b}));

    journal_.clear();
    actions.Player().SetCallbacks(&c);
    Move({0.0f, 0.0f});
    EXPECT_EQ(journal_, (std::vector<std::string>{"c.move.canceled"}));
    EXPECT_EQ(actions.PlayerCallbackTargets(), (std::vector<VexiumInputActions::IPlayerActions*>{&c}));
}

TEST_F(VexiumInputActionsTest, ADestroyedSceneTargetIsNeverCalled) {
    VexiumInputActions actions(world_);
    auto& target = world_.CreateGameObject("target").AddComponent<RecordingComponent>(journal_);
    actions.Player().AddCallbacks(&target);
    actions.Player().Enable();
    Move({1.0f, 0.0f});
    EXPECT_FALSE(journal_.empty());

    world_.Destroy(target.GetGameObject());
    world_.Step(kFrame);
    journal_.clear();
    Move({0.0f, 1.0f});
    Move({0.0f, 0.0f});
    EXPECT_TRUE(journal_.empty());
}

TEST_F(VexiumInputActionsTest, DisposeRemovesTheAssetAndTheWrapperRefusesFurtherUse) {
    VexiumInputActions actions(world_);
    Recorder a(journal_, "a");
    actions.Player().AddCallbacks(&a);
    actions.Player().Enable();

    actions.Dispose(input_);

    EXPECT_TRUE(input_.Assets().empty());
    EXPECT_THROW(actions.Player().Enable(), std::logic_error);
    Move({1.0f, 0.0f});
    EXPECT_TRUE(journal_.empty());
}

TEST_F(VexiumInputActionsTest, AnAssetWithoutAMapOrActionTheGameNamesIsRefused) {
    const engine::LogCapture log(engine::LogCapture::Echo::Off);
    const std::string move = R"({"name": "Move", "type": "Value"})";
    const std::string touch = R"({"name": "ScreenTouch", "type": "Value"})";
    std::string ui = R"({"name": "UI", "actions": [)";
    for (const char* name : {"Navigate", "Submit", "Cancel", "Point", "Click", "ScrollWheel", "MiddleClick",
                             "RightClick", "TrackedDevicePosition", "TrackedDeviceOrientation"}) {
        ui += std::string(name == std::string("Navigate") ? "" : ",") + R"({"name": ")" + name +
              R"(", "type": "PassThrough"})";
    }
    ui += "]}";
    const auto asset = [](const std::string& maps) { return R"({"maps": [)" + maps + "]}"; };
    const auto player = [](const std::string& actionList) {
        return R"({"name": "Player", "actions": [)" + actionList + "]}";
    };

    EXPECT_NO_THROW(VexiumInputActions(input_, asset(player(move + "," + touch) + "," + ui)));
    for (const std::string& broken : {asset(player(move + "," + touch)), asset(player(move) + "," + ui),
                                      asset(player(touch) + "," + ui), asset(ui), std::string("{not json")}) {
        EXPECT_THROW(VexiumInputActions(input_, broken), std::runtime_error) << broken;
    }
}

} // namespace
