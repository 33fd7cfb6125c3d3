#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

Canvas& MakeCanvas(World& world, const char* name = "Canvas") {
    return CreateUiObject(world, name).AddComponent<Canvas>();
}

Button& MakeButton(World& world, Transform& parent, const char* name) {
    GameObject& object = CreateUiObject(world, name, &parent);
    object.AddComponent<Image>();
    return object.AddComponent<Button>();
}

} // namespace

TEST(UiButton, ListenersRunInOrderAndCanBeRemoved) {
    World world;
    Button& button = MakeButton(world, MakeCanvas(world).GetTransform(), "Play");
    std::string log;
    const UiListenerId a = button.onClick.AddListener([&] { log += "a"; });
    button.onClick.AddListener([&] { log += "b"; });
    {
        const Connection scoped = button.onClick.Connect([&] { log += "c"; });
        EXPECT_TRUE(button.Click());
        EXPECT_EQ(log, "abc");
    }
    log.clear();
    EXPECT_TRUE(button.onClick.RemoveListener(a));
    EXPECT_FALSE(button.onClick.RemoveListener(a));
    button.Click();
    EXPECT_EQ(log, "b");

    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
    log.clear();
    button.Click();
    EXPECT_EQ(log, "");
}

TEST(UiButton, ListenerChangesDuringAClickTakeEffectAsStated) {
    World world;
    Button& button = MakeButton(world, MakeCanvas(world).GetTransform(), "Play");
    std::string log;
    UiListenerId second = 0;
    button.onClick.AddListener([&] {
        log += "1";
        button.onClick.RemoveListener(second);
        button.onClick.AddListener([&] { log += "3"; });
    });
    second = button.onClick.AddListener([&] { log += "2"; });
    button.Click();
    EXPECT_EQ(log, "1"); // the removed one is skipped, the added one waits
    log.clear();
    button.Click();
    EXPECT_EQ(log, "13");
}

TEST(UiButton, ListenersBoundToAnOwnerStopWithIt) {
    World world;
    Button& button = MakeButton(world, MakeCanvas(world).GetTransform(), "Play");
    GameObject& screen = world.CreateGameObject("Screen");
    int calls = 0;
    button.onClick.AddListener(screen, [&] { ++calls; });
    button.Click();
    world.Destroy(screen);
    world.Step(1.0 / 60.0);
    EXPECT_EQ(button.onClick.ListenerCount(), 0u);
    button.Click();
    EXPECT_EQ(calls, 1);
}

TEST(UiButton, OnlyAnInteractableActiveButtonClicks) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    GameObject& panel = CreateUiObject(world, "Panel", &canvas.GetTransform());
    Button& button = MakeButton(world, panel.GetTransform(), "Buy");
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    CanvasGroup& group = panel.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    group.SetEnabled(false);
    EXPECT_TRUE(button.Click());
    panel.SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

TEST(UiToggle, ValueChangesNotifyUnlessAskedNotTo) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    GameObject& object = CreateUiObject(world, "Weekly", &canvas.GetTransform());
    object.AddComponent<Image>();
    Toggle& toggle = object.AddComponent<Toggle>();
    Image& mark = CreateUiObject(world, "Check", &object.GetTransform()).AddComponent<Image>();
    toggle.SetCheckmark(&mark);
    EXPECT_FALSE(mark.Enabled());

    std::vector<bool> seen;
    toggle.onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    toggle.SetIsOn(true);
    toggle.SetIsOn(true); // no change, no event
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_TRUE(toggle.Click());
    EXPECT_TRUE(mark.Enabled());
    toggle.SetInteractable(false);
    EXPECT_FALSE(toggle.Click());
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));

    toggle.SetInteractable(true);
    EXPECT_TRUE(ClickToggle(world, "Weekly"));
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(mark.Enabled());
}

TEST(UiImage, FillAmountStaysInRange) {
    struct Case {
        float set;
        float expected;
    };
    const Case cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.3f, 0.3f},
                          {1.0f, 1.0f},  {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    World world;
    Image& image = CreateUiObject(world, "Bar").AddComponent<Image>();
    image.SetType(ImageType::Filled);
    image.SetFillMethod(ImageFillMethod::Horizontal);
    for (const Case& c : cases) {
        image.SetFillAmount(c.set);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.expected) << c.set;
    }
}

TEST(UiText, PlainTextDropsMarkupAndBreaksLines) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    const Case cases[] = {
        {"No internet connection!<br>Please try again later.",
         "No internet connection!\nPlease try again later."},
        {"12  (<color=#7DE202>+3</color>)", "12  (+3)"},
        {"<color=yellow>careful</color>", "careful"},
        {"<COLOR=Red>loud</Color>", "loud"},
        {"<b>Bold</b> and <i>slanted</i> <size=40>big</size>", "Bold and slanted big"},
        {"one<br/>two<br />three", "one\ntwo\nthree"},
        {"a < b and c > d", "a < b and c > d"},
        {"I <3 it <unknown>", "I <3 it <unknown>"},
        {"<color=\"#FFF\">quoted</color>", "quoted"},
        {"", ""},
    };
    World world;
    Text& label = CreateUiObject(world, "Toast").AddComponent<Text>();
    for (const Case& c : cases) {
        label.SetText(c.markup);
        EXPECT_EQ(label.GetText(), c.markup);
        EXPECT_EQ(label.PlainText(), c.plain) << c.markup;
    }
    label.SetRichTextEnabled(false);
    label.SetText("<b>as is</b>");
    EXPECT_EQ(label.PlainText(), "<b>as is</b>");
}

TEST(UiText, RunsCarryColourAndWeight) {
    const Color tier = *RichText::ParseColor("#7DE202");
    const std::vector<RichTextRun> runs =
        RichText::Parse("A<color=#7DE202>B<b>C</b></color>D<br>", Color::Black());
    const std::vector<RichTextRun> expected{
        {"A", Color::Black(), false, false},
        {"B", tier, false, false},
        {"C", tier, true, false},
        {"D\n", Color::Black(), false, false},
    };
    EXPECT_EQ(runs, expected);

    EXPECT_EQ(RichText::ParseColor("#F00"), Color::Red());
    EXPECT_EQ(RichText::ParseColor("red"), Color::Red());
    EXPECT_NEAR(RichText::ParseColor("#FF000080")->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(RichText::ParseColor("#GG0000").has_value());
    EXPECT_FALSE(RichText::ParseColor("reddish").has_value());
}

TEST(UiGroups, GroupsCombineDownTheHierarchy) {
    World world;
    GameObject& outer = CreateUiObject(world, "Outer");
    GameObject& inner = CreateUiObject(world, "Inner", &outer.GetTransform());
    GameObject& leaf = CreateUiObject(world, "Leaf", &inner.GetTransform());
    CanvasGroup& outerGroup = outer.AddComponent<CanvasGroup>();
    CanvasGroup& innerGroup = inner.AddComponent<CanvasGroup>();
    outerGroup.SetAlpha(0.5f);
    outerGroup.SetInteractable(false);
    innerGroup.SetAlpha(0.5f);

    CanvasGroupState state = CanvasGroup::Resolve(leaf);
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable);
    EXPECT_TRUE(state.blocksRaycasts);

    innerGroup.SetIgnoreParentGroups(true);
    state = CanvasGroup::Resolve(leaf);
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.interactable);

    innerGroup.SetEnabled(false);
    EXPECT_FLOAT_EQ(CanvasGroup::Resolve(leaf).alpha, 0.5f);
    EXPECT_FALSE(CanvasGroup::Resolve(leaf).interactable);
    innerGroup.SetAlpha(3.0f);
    EXPECT_FLOAT_EQ(innerGroup.Alpha(), 1.0f);
}

TEST(UiDrawList, BackToFrontWithGroupAlphaAndClip) {
    World world;
    Canvas& top = MakeCanvas(world, "Top");
    top.SetSortingOrder(2);
    Canvas& base = MakeCanvas(world, "Base");
    GameObject& view = CreateUiObject(world, "View", &base.GetTransform());
    RectTransform& viewRect = *view.GetComponent<RectTransform>();
    viewRect.SetAnchors({0, 0}, {0, 0});
    viewRect.SetPivot({0, 0});
    viewRect.SetSizeDelta({400, 300});
    view.AddComponent<RectMask2D>();
    view.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Image& background = view.AddComponent<Image>();
    Image& row = CreateUiObject(world, "Row", &view.GetTransform()).AddComponent<Image>();
    Image& hidden = CreateUiObject(world, "Hidden", &view.GetTransform()).AddComponent<Image>();
    hidden.SetEnabled(false);
    Text& title = CreateUiObject(world, "Title", &top.GetTransform()).AddComponent<Text>();

    const std::vector<UiDrawItem> items = CollectUiDrawList(world);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].graphic, &background);
    EXPECT_EQ(items[1].graphic, &row);
    EXPECT_EQ(items[2].graphic, &title);
    EXPECT_EQ(items[2].sortingOrder, 2);
    EXPECT_FLOAT_EQ(items[1].groupAlpha, 0.5f);
    EXPECT_FALSE(items[0].clip.has_value()); // a mask clips what is below it, not itself
    ASSERT_TRUE(items[1].clip.has_value());
    EXPECT_EQ(*items[1].clip, (UiRect{0, 0, 400, 300}));
    EXPECT_FLOAT_EQ(items[2].groupAlpha, 1.0f);
}

TEST(UiQueries, ClickButtonFindsTheActiveInteractableOneByName) {
    World world;
    Canvas& canvas = MakeCanvas(world);
    int hiddenClicks = 0;
    int lockedClicks = 0;
    int liveClicks = 0;
    Button& hidden = MakeButton(world, canvas.GetTransform(), "Play");
    hidden.onClick.AddListener([&] { ++hiddenClicks; });
    hidden.GetGameObject().SetActive(false);
    Button& locked = MakeButton(world, canvas.GetTransform(), "Play");
    locked.onClick.AddListener([&] { ++lockedClicks; });
    locked.SetInteractable(false);

    EXPECT_FALSE(ClickButton(world, "Play"));
    EXPECT_FALSE(ClickButton(world, "Nothing"));

    Button& live = MakeButton(world, canvas.GetTransform(), "Play");
    live.onClick.AddListener([&] { ++liveClicks; });
    EXPECT_TRUE(ClickButton(world, "Play"));
    EXPECT_EQ(hiddenClicks + lockedClicks, 0);
    EXPECT_EQ(liveClicks, 1);

    EXPECT_EQ(FindUi<Button>(world, "Play"), &locked);
    hidden.GetGameObject().SetActive(true);
    EXPECT_EQ(FindUi<Button>(world, "Play"), &hidden);
    EXPECT_EQ(FindUi<Text>(world, "Play"), nullptr);
    canvas.GetGameObject().SetActive(false);
    EXPECT_EQ(FindUi<Button>(world, "Play"), nullptr);
    EXPECT_EQ(FindUi<Button>(world, "Play", true), &hidden);
}
