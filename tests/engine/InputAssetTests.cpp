#include "engine/input/InputAssetParser.h"
#include "engine/input/InputBindingPath.h"
#include "engine/input/InputCall.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Wraps one action's JSON in a map of an asset.
std::string WithAction(const std::string& action) {
    return R"j({"maps": [{"name": "Player", "actions": [)j" + action + "]}]}";
}

std::string WithBinding(const std::string& binding) {
    return WithAction(R"j({"name": "Move", "type": "Value", "bindings": [)j" + binding + "]}");
}

TEST(InputAsset, MalformedAssetsSayWhereAndWhat) {
    struct Case {
        const char* label;
        std::string json;
        std::string expected; // part of the error
    };
    const Case cases[] = {
        {"not JSON", R"j({"maps": [)j", "not valid JSON"},
        {"not an object", "[]", "must be a JSON object"},
        {"no maps", R"j({"name": "x"})j", "asset: has no \"maps\" list"},
        {"unknown root key", R"j({"maps": [], "map": []})j", "unknown key \"map\""},
        {"map without name", R"j({"maps": [{"actions": []}]})j", "maps[0]: has no \"name\""},
        {"map without actions", R"j({"maps": [{"name": "Player"}]})j",
         "maps[0] \"Player\": has no \"actions\" list"},
        {"repeated map", R"j({"maps": [{"name": "UI", "actions": []}, {"name": "ui", "actions": []}]})j",
         "maps[1] \"ui\": repeats the map name"},
        {"action without type", WithAction(R"j({"name": "Move"})j"), "actions[0] \"Move\": has no \"type\""},
        {"misspelt type", WithAction(R"j({"name": "Move", "type": "Vaule"})j"),
         "unknown type \"Vaule\" (expected Value, Button or PassThrough)"},
        {"misspelt key", WithAction(R"j({"name": "Move", "type": "Value", "bindigs": []})j"),
         "unknown key \"bindigs\""},
        {"repeated action",
         WithAction(R"j({"name": "Move", "type": "Value"}, {"name": "MOVE", "type": "Button"})j"),
         "actions[1] \"MOVE\": repeats the action name"},
        {"initialStateCheck not bool",
         WithAction(R"j({"name": "Move", "type": "Value", "initialStateCheck": 1})j"),
         "\"initialStateCheck\" must be true or false"},
        {"binding with neither", WithBinding(R"j({"name": "x"})j"),
         "bindings[0] \"x\": needs either a \"path\""},
        {"binding with both", WithBinding(R"j({"path": "<Keyboard>/w", "composite": "2DVector"})j"),
         "needs either a \"path\" or a \"composite\" (and not both)"},
        {"path without device", WithBinding(R"j({"path": "Keyboard/w"})j"),
         "path \"Keyboard/w\" must start with a device layout"},
        {"path without control", WithBinding(R"j({"path": "<Keyboard>"})j"), "names no control"},
        {"unclosed layout", WithBinding(R"j({"path": "<Keyboard/w"})j"), "no '>'"},
        {"trailing slash", WithBinding(R"j({"path": "<Gamepad>/leftStick/"})j"), "ends with '/'"},
        {"bad usage", WithBinding(R"j({"path": "*/{Submit"})j"), "malformed usage"},
        {"unknown composite", WithBinding(R"j({"composite": "3DVector", "parts": {"up": "<Keyboard>/w"}})j"),
         "unknown composite '3DVector'"},
        {"composite without parts", WithBinding(R"j({"composite": "2DVector"})j"),
         "needs a \"parts\" object"},
        {"unknown part", WithBinding(R"j({"composite": "2DVector", "parts": {"upp": "<Keyboard>/w"}})j"),
         "has no part \"upp\" (its parts: up, down, left, right)"},
        {"missing modifier",
         WithBinding(R"j({"composite": "OneModifier", "parts": {"binding": "<Mouse>/position"}})j"),
         "needs its part \"modifier\""},
        {"bad mode", WithBinding(R"j({"composite": "2DVector(mode=Fast)", "parts": {
        "up" : "<Keyboard>/w"}})j"),
         "unknown mode 'Fast'"},
        {"bad part path",
         WithBinding(R"j({"composite": "2DVector", "parts": {"up": ["<Keyboard>/w", "w"]}})j"),
         "bindings[0].parts.up[1]: path \"w\""},
        {"empty part list", WithBinding(R"j({"composite": "2DVector", "parts": {"up": []}})j"),
         "is an empty list"},
        {"parts on a path", WithBinding(R"j({"path": "<Keyboard>/w", "parts": {}})j"),
         "has \"parts\" but is not"},
        {"unknown processor", WithBinding(R"j({"path": "<Gamepad>/leftStick", "processors": "Wobble"})j"),
         "unknown processor 'Wobble'"},
        {"bad processor value",
         WithBinding(R"j({"path": "<Gamepad>/leftStick", "processors": "Scale(factor=big)"})j"),
         "parameter 'factor' is not a number"},
        {"unknown processor parameter",
         WithBinding(R"j({"path": "<Gamepad>/leftStick", "processors": "Scale(times=2)"})j"),
         "has no parameter 'times'"},
        {"unsupported interaction",
         WithBinding(R"j({"path": "<Keyboard>/w", "interactions": "Hold(duration=1)"})j"),
         "unsupported interaction 'Hold'"},
        {"two interactions", WithBinding(R"j({"path": "<Keyboard>/w", "interactions": "Press,Press"})j"),
         "more than one interaction"},
        {"bad press behaviour",
         WithBinding(R"j({"path": "<Keyboard>/w", "interactions": "Press(behavior=3)"})j"), "not 0, 1 or 2"},
        {"unbalanced call", WithBinding(R"j({"path": "<Keyboard>/w", "interactions": "Press(behavior=2"})j"),
         "unbalanced parentheses"},
        {"mixed interactions",
         WithBinding(R"j({"path": "<Keyboard>/w", "interactions": "Press"}, {"path": "<Keyboard>/s"})j"),
         "mixes bindings with and without an interaction"},
        {"groups not text", WithBinding(R"j({"path": "<Keyboard>/w", "groups": 3})j"),
         "\"groups\" must be a string"},
        {"scheme device path",
         R"j({"maps": [], "controlSchemes": [{"name": "Pad", "devices": ["<Gamepad>/a"]}]})j",
         "controlSchemes[0] \"Pad\".devices[0]: device \"<Gamepad>/a\" names more than a device"},
        {"repeated scheme", R"j({"maps": [], "controlSchemes": [{"name": "Touch"}, {"name": "Touch"}]})j",
         "repeats the control scheme name"},
    };
    for (const Case& c : cases) {
        const InputAssetParseResult result = ParseInputAsset(c.json);
        EXPECT_FALSE(result.Ok()) << c.label;
        EXPECT_NE(result.error.find(c.expected), std::string::npos)
            << c.label << ": expected the error to mention '" << c.expected << "', got: " << result.error;
    }
}

TEST(InputAsset, MinimalAssetNeedsOnlyMaps) {
    const InputAssetParseResult result = ParseInputAsset(R"j({"maps": []})j");
    ASSERT_TRUE(result.Ok()) << result.error;
    EXPECT_TRUE(result.asset->maps.empty());
    EXPECT_TRUE(result.asset->controlSchemes.empty());
}

TEST(InputAsset, GroupsInteractionsAndProcessorsAreInherited) {
    const InputAssetParseResult result = ParseInputAsset(WithAction(R"j({
        "name": "Touch", "type": "Value", "interactions": "press(Behavior=2, pressPoint=0.25)",
        "bindings": [
          {"path": "<Touchscreen>/position", "groups": ";Touch;;"},
          {"composite": "onemodifier", "groups": ["Keyboard&Mouse"],
           "parts": {"Modifier": {"path": "<Mouse>/leftButton", "groups": "Desk", "id": "7a"},
                     "button": "<Mouse>/position"}}
        ]})j"));
    ASSERT_TRUE(result.Ok()) << result.error;
    const InputActionDescription& action = result.asset->maps[0].actions[0];
    ASSERT_EQ(action.bindings.size(), 2u);
    const InputBinding& plain = action.bindings[0];
    EXPECT_EQ(plain.source.groups, (std::vector<std::string>{"Touch"}));
    EXPECT_EQ(plain.source.parsed, (InputBindingPath{"touchscreen", "position", ""}));
    ASSERT_TRUE(plain.press.has_value());
    EXPECT_EQ(plain.press->behavior, PressBehavior::PressAndRelease);
    EXPECT_FLOAT_EQ(plain.press->pressPoint, 0.25f);

    const InputBinding& composite = action.bindings[1];
    ASSERT_TRUE(composite.IsComposite());
    EXPECT_EQ(composite.composite->GetKind(), InputComposite::Kind::OneModifier);
    ASSERT_EQ(composite.parts.size(), 2u);
    // Object members are read in key order.
    EXPECT_EQ(composite.parts[0].name, "Modifier");
    EXPECT_EQ(composite.parts[0].index, 0u);
    EXPECT_EQ(composite.parts[0].source.groups, (std::vector<std::string>{"Desk"}));
    EXPECT_EQ(composite.parts[0].id, "7a");
    EXPECT_EQ(composite.parts[1].index, 1u) << "\"button\" is the binding part";
    EXPECT_EQ(composite.parts[1].source.groups, (std::vector<std::string>{"Keyboard&Mouse"}));
    EXPECT_TRUE(composite.press.has_value()) << "the action's interactions apply to every binding";
}

TEST(InputBindingPath, ParsesLayoutsControlsAndUsages) {
    struct Case {
        const char* text;
        InputBindingPath expected;
    };
    const Case cases[] = {
        {"<Keyboard>/upArrow", {"keyboard", "uparrow", ""}},
        {"<Touchscreen>/primaryTouch/position", {"touchscreen", "primarytouch/position", ""}},
        {"<Touchscreen>/touch*/press", {"touchscreen", "touch*/press", ""}},
        {"*/{Submit}", {"*", "", "submit"}},
        {"<XRController>/{Primary2DAxis}", {"xrcontroller", "", "primary2daxis"}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto parsed = InputBindingPath::Parse(c.text, error);
        ASSERT_TRUE(parsed.has_value()) << c.text << ": " << error;
        EXPECT_EQ(*parsed, c.expected) << c.text;
    }
}

TEST(InputCall, SplitsListsAndParameters) {
    std::string error;
    const auto calls =
        InputCall::ParseList(" StickDeadzone(min=0.1, max=0.9) ; NormalizeVector2 ,Scale(factor=2)", error);
    ASSERT_TRUE(calls.has_value()) << error;
    ASSERT_EQ(calls->size(), 3u);
    EXPECT_EQ((*calls)[0].name, "StickDeadzone");
    EXPECT_EQ((*calls)[0].parameters,
              (std::vector<std::pair<std::string, std::string>>{{"min", "0.1"}, {"max", "0.9"}}));
    EXPECT_EQ((*calls)[1].name, "NormalizeVector2");
    EXPECT_TRUE((*calls)[1].parameters.empty());
    ASSERT_NE((*calls)[2].Find("FACTOR"), nullptr);
    EXPECT_EQ(*(*calls)[2].Find("factor"), "2");
    EXPECT_TRUE(InputCall::ParseList("   ", error)->empty());
    EXPECT_FALSE(InputCall::ParseList("Scale(factor)", error).has_value());
}

} // namespace
} // namespace engine
