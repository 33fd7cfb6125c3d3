#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiQueries.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Counts the pointer events that reach its object.
class PressProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
public:
    int downs = 0;
    int ups = 0;
    int clicks = 0;
    Vector2 lastPosition;

    void OnPointerDown(const PointerEventData& data) override {
        ++downs;
        lastPosition = data.position;
    }
    void OnPointerUp(const PointerEventData& data) override {
        ++ups;
        lastPosition = data.position;
    }
    void OnPointerClick(const PointerEventData& data) override {
        ++clicks;
        lastPosition = data.position;
    }
};

class DragProbe : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    int begins = 0;
    int drags = 0;
    int ends = 0;

    void OnBeginDrag(const PointerEventData& /*data*/) override { ++begins; }
    void OnDrag(const PointerEventData& /*data*/) override { ++drags; }
    void OnEndDrag(const PointerEventData& /*data*/) override { ++ends; }
};

class UiPointer : public testing::Test {
protected:
    World world;
    UiEventSystem& events = world.AddSystem<UiEventSystem>(world);

    Canvas& AddCanvas(const std::string& name, int order, Transform* parent = nullptr) {
        Canvas& canvas = CreateUiObject(world, name, parent).AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        if (parent != nullptr) {
            canvas.GetRectTransform().StretchToParent();
        }
        return canvas;
    }
    // A rectangle at `at`, measured from the lower-left corner of its parent.
    RectTransform& AddRect(const std::string& name, Transform& parent, UiRect at) {
        RectTransform& rect = EnsureRectTransform(world.CreateGameObject(name, &parent));
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(at.Size());
        rect.SetAnchoredPosition(at.Min());
        return rect;
    }
    Image& AddImage(const std::string& name, Transform& parent, UiRect at) {
        return AddRect(name, parent, at).GetGameObject().AddComponent<Image>();
    }
    Button& AddButton(const std::string& name, Transform& parent, UiRect at, int& clicks) {
        Image& image = AddImage(name, parent, at);
        Button& button = image.GetGameObject().AddComponent<Button>();
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    std::vector<std::string> HitNames(Vector2 point) {
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : events.RaycastAll(point)) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(UiPointer, TopmostHitFollowsSortingOrderThenSiblingOrder) {
    Canvas& high = AddCanvas("High", 5); // made first: creation order must not matter
    Canvas& low = AddCanvas("Low", 0);
    AddImage("Overlay", high.GetTransform(), {250, 250, 200, 200});
    AddImage("Back", low.GetTransform(), {100, 100, 200, 200});
    Image& front = AddImage("Front", low.GetTransform(), {150, 150, 200, 200});

    EXPECT_EQ(HitNames({200, 200}), (Names{"Front", "Back"}));
    EXPECT_EQ(HitNames({275, 275}), (Names{"Overlay", "Front", "Back"}));
    EXPECT_TRUE(HitNames({50, 50}).empty());

    front.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(HitNames({200, 200}), (Names{"Back", "Front"}));
    high.SetSortingOrder(-1);
    EXPECT_EQ(HitNames({275, 275}), (Names{"Back", "Front", "Overlay"}));
}

TEST_F(UiPointer, NestedCanvasSortsOnItsOwnOnlyWhenOverriding) {
    Canvas& page = AddCanvas("Page", 0);
    Canvas& nested = AddCanvas("NestedCanvas", 0, &page.GetTransform());
    AddImage("Nested", nested.GetTransform(), {100, 100, 100, 100});
    AddImage("Cover", page.GetTransform(), {100, 100, 100, 100});
    Canvas& popup = AddCanvas("Popup", 5);
    AddImage("Top", popup.GetTransform(), {100, 100, 100, 100});

    nested.SetSortingOrder(10);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 0);
    EXPECT_EQ(HitNames({150, 150}), (Names{"Top", "Cover", "Nested"}));

    nested.SetOverrideSorting(true);
    EXPECT_EQ(nested.EffectiveSortingOrder(), 10);
    EXPECT_EQ(HitNames({150, 150}), (Names{"Nested", "Top", "Cover"}));

    nested.SetEnabled(false);
    EXPECT_EQ(HitNames({150, 150}), (Names{"Top", "Cover"}));
}

TEST_F(UiPointer, WhatLetsThePointerThroughToTheButtonBelow) {
    struct Case {
        const char* name;
        std::function<void(Button& top, GameObject& group, Canvas& topCanvas)> change;
        int topClicks;
        int bottomClicks;
    };
    const Case cases[] = {
        {"nothing changed", [](Button&, GameObject&, Canvas&) {}, 1, 0},
        {"not a raycast target",
         [](Button& top, GameObject&, Canvas&) { top.GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1},
        {"group lets raycasts through",
         [](Button&, GameObject& group, Canvas&) {
             group.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         0, 1},
        {"graphic disabled",
         [](Button& top, GameObject&, Canvas&) { top.GetComponent<Image>()->SetEnabled(false); }, 0, 1},
        {"object inactive", [](Button& top, GameObject&, Canvas&) { top.GetGameObject().SetActive(false); },
         0, 1},
        {"canvas disabled", [](Button&, GameObject&, Canvas& canvas) { canvas.SetEnabled(false); }, 0, 1},
        {"clipped by a mask above",
         [](Button&, GameObject& group, Canvas&) {
             group.AddComponent<RectMask2D>();
             group.GetComponent<RectTransform>()->SetAnchors({0, 0}, {0, 0});
             group.GetComponent<RectTransform>()->SetSizeDelta({150, 150});
         },
         0, 1},
        // A locked button still covers what is below it.
        {"button not interactable", [](Button& top, GameObject&, Canvas&) { top.SetInteractable(false); }, 0,
         0},
        {"group not interactable",
         [](Button&, GameObject& group, Canvas&) {
             group.AddComponent<CanvasGroup>().SetInteractable(false);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World local;
        UiEventSystem& system = local.AddSystem<UiEventSystem>(local);
        auto makeButton = [&local](Transform& parent, const char* name, int& clicks) -> Button& {
            RectTransform& rect = EnsureRectTransform(local.CreateGameObject(name, &parent));
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetPivot({0, 0});
            rect.SetSizeDelta({300, 300});
            rect.SetAnchoredPosition({100, 100});
            rect.GetGameObject().AddComponent<Image>();
            Button& button = rect.GetGameObject().AddComponent<Button>();
            button.onClick.AddListener([&clicks] { ++clicks; });
            return button;
        };
        int topClicks = 0;
        int bottomClicks = 0;
        Canvas& bottomCanvas = CreateUiObject(local, "BottomCanvas").AddComponent<Canvas>();
        makeButton(bottomCanvas.GetTransform(), "Bottom", bottomClicks);
        Canvas& topCanvas = CreateUiObject(local, "TopCanvas").AddComponent<Canvas>();
        topCanvas.SetSortingOrder(1);
        GameObject& group = CreateUiObject(local, "Group", &topCanvas.GetTransform());
        group.GetComponent<RectTransform>()->StretchToParent();
        Button& top = makeButton(group.GetTransform(), "Top", topClicks);

        c.change(top, group, topCanvas);
        system.Tap({250, 250});
        EXPECT_EQ(topClicks, c.topClicks);
        EXPECT_EQ(bottomClicks, c.bottomClicks);
    }
}

TEST_F(UiPointer, ClickNeedsPressAndReleaseOnTheSameButton) {
    Canvas& canvas = AddCanvas("Canvas", 0);
    int a = 0;
    int b = 0;
    AddButton("A", canvas.GetTransform(), {100, 100, 200, 200}, a);
    AddButton("B", canvas.GetTransform(), {400, 100, 200, 200}, b);

    events.PointerDown({200, 200});
    events.PointerUp({500, 200});
    EXPECT_EQ(a + b, 0);

    events.PointerDown({200, 200});
    events.PointerUp({800, 800});
    EXPECT_EQ(a + b, 0);

    events.PointerDown({800, 800});
    events.PointerUp({200, 200});
    EXPECT_EQ(a + b, 0);

    // Leaving the button and coming back before the release still clicks it.
    events.PointerDown({200, 200});
    events.PointerMove({500, 200});
    events.PointerMove({210, 200});
    EXPECT_EQ(a, 0);
    events.PointerUp({210, 200});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_FALSE(events.IsPointerDown());
}

TEST_F(UiPointer, EventsGoToTheNearestHandlerAboveTheHit) {
    Canvas& canvas = AddCanvas("Canvas", 0);
    RectTransform& card = AddRect("Card", canvas.GetTransform(), {100, 100, 300, 300});
    PressProbe& probe = card.GetGameObject().AddComponent<PressProbe>();
    AddImage("Icon", card.GetTransform(), {0, 0, 100, 100});

    events.Tap({150, 150});
    EXPECT_EQ(probe.downs, 1);
    EXPECT_EQ(probe.ups, 1);
    EXPECT_EQ(probe.clicks, 1);

    // The release goes to the pressed object wherever it happens; the click does not.
    events.PointerDown({150, 150});
    events.PointerUp({900, 900});
    EXPECT_EQ(probe.ups, 2);
    EXPECT_EQ(probe.clicks, 1);
    EXPECT_EQ(probe.lastPosition, (Vector2{900, 900}));

    // The card has no graphic of its own: a tap on its empty part reaches nothing.
    events.Tap({350, 350});
    EXPECT_EQ(probe.downs, 2);

    // A graphic on top without handlers takes the pointer away from the card.
    AddImage("Shade", canvas.GetTransform(), {0, 0, 1080, 1920});
    events.Tap({150, 150});
    EXPECT_EQ(probe.downs, 2);
    EXPECT_TRUE(events.IsPointerOverUi({150, 150}));
}

TEST_F(UiPointer, DragBeyondTheThresholdTakesThePointerFromAButton) {
    Canvas& canvas = AddCanvas("Canvas", 0);
    Image& area = AddImage("List", canvas.GetTransform(), {0, 0, 1080, 1000});
    DragProbe& drag = area.GetGameObject().AddComponent<DragProbe>();
    int clicks = 0;
    AddButton("Item", area.GetTransform(), {100, 100, 200, 200}, clicks);

    events.PointerDown({200, 200});
    events.PointerMove({205, 200});
    events.PointerUp({205, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag.begins, 0);

    events.PointerDown({200, 200});
    events.PointerMove({230, 200});
    events.PointerMove({260, 200});
    events.PointerUp({210, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(drag.begins, 1);
    EXPECT_EQ(drag.drags, 3);
    EXPECT_EQ(drag.ends, 1);
}

TEST_F(UiPointer, PointerOverUiIgnoresWhatDoesNotTakeThePointer) {
    Canvas& canvas = AddCanvas("Canvas", 0);
    AddImage("Panel", canvas.GetTransform(), {0, 0, 500, 500});
    AddImage("Glow", canvas.GetTransform(), {600, 600, 200, 200}).SetRaycastTarget(false);
    EXPECT_TRUE(events.IsPointerOverUi({100, 100}));
    EXPECT_FALSE(events.IsPointerOverUi({700, 700}));
    EXPECT_FALSE(events.IsPointerOverUi({900, 100}));
    canvas.GetGameObject().SetActive(false);
    EXPECT_FALSE(events.IsPointerOverUi({100, 100}));
}
