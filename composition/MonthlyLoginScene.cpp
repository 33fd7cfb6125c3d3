/*
 * Builds the monthly login calendar as a widget tree and hands its parts to MonthlyLogin, which
 * drives them from then on. The component sits on an outer holder, while the shade, panel and
 * widgets hang from an inner popup object that starts hidden. Button presses travel back through a
 * checked reference to the calendar or, on a day's card, to that card's item. The day cards are
 * not laid out here: the calendar receives a template and the object to put them under.
 */
#include "composition/MenuPopupsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "popups/monthlylogin/MonthlyLogin.h"
#include "popups/monthlylogin/MonthlyLoginDayItem.h"

#include <functional>
#include <string>

namespace vexium {

namespace {

// Leaves 20 units on each side of the popup canvas's 1080-unit reference width.
constexpr engine::Vector2 kCalendarPanelSize{1040.0f, 1440.0f};
// The three boxes stand 250 units apart (-130, 120, 370), so a width of 230 leaves 20 between
// them. The rightmost glow ends at 370 + 123 = 493, inside the panel's half width of 520.
constexpr engine::Vector2 kMilestoneSize{230.0f, 220.0f};
constexpr engine::Color kMilestoneColor{0.2f, 0.23f, 0.3f, 1.0f};

// A picture that lets presses through. The card's glow and reward lie over the background that
// serves as its button, and would take its presses if they were raycast targets.
engine::Image& CalendarPicture(engine::World& world, const std::string& name, engine::Transform& parent,
                               hud_widgets::Place place, engine::Color color,
                               const std::string& sprite = {}) {
    engine::Image& image = hud_widgets::Picture(world, name, parent, place, color, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// One day's card: its background is its button; the day, the reward and its amount, and the late,
// claimed and glow marks over it.
engine::Prefab DayCardTemplate() {
    // The builder captures nothing and reaches the world through `root`, so the prefab can be kept
    // and run after this function has returned.
    return engine::Prefab("MonthlyLoginDay", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::EnsureRectTransform(root).SetSizeDelta({MonthlyLogin::CardWidth, MonthlyLogin::CardHeight});
        engine::Image& background = root.AddComponent<engine::Image>();
        background.SetSpriteId(MonthlyLoginDayItem::StreakSprites[0]);
        engine::Button& button = root.AddComponent<engine::Button>();
        button.SetTargetGraphic(&background);
        MonthlyLoginDayItem& item = root.AddComponent<MonthlyLoginDayItem>();
        // Goes through a checked reference, so a press after the item is gone does nothing.
        button.onClick.AddListener(root, [target = engine::Ref<MonthlyLoginDayItem>(item)] {
            if (MonthlyLoginDayItem* const live = target.Get()) {
                live->Claim();
            }
        });
        engine::Transform& card = root.GetTransform();
        engine::Image& glow = CalendarPicture(
            world, "DayGlow", card, {{0.5f, 0.5f}, {}, {MonthlyLogin::CardWidth, MonthlyLogin::CardHeight}},
            ui_palette::kGold.WithAlpha(0.25f));
        engine::Text& day =
            hud_widgets::Label(world, "DayNumber", card, {{0.0f, 1.0f}, {8.0f, -6.0f}, {60.0f, 40.0f}}, "",
                               30.0f, engine::TextAlignment::UpperLeft);
        engine::Image& late = CalendarPicture(
            world, "DayLate", card, {{0.0f, 1.0f}, {6.0f, -6.0f}, {64.0f, 36.0f}}, ui_palette::kAdButton);
        // Parented to the badge and not to the card, so hiding lateObject hides the caption with
        // it.
        hud_widgets::Label(world, "DayLateCaption", late.GetGameObject().GetTransform(),
                           {{0.5f, 0.5f}, {}, {60.0f, 32.0f}}, "Ad", 24.0f);
        engine::Image& reward = CalendarPicture(
            world, "DayReward", card, {{0.5f, 0.5f}, {0.0f, -4.0f}, {56.0f, 56.0f}}, ui_palette::kWhite);
        engine::Text& amount = hud_widgets::Label(world, "DayAmount", card,
                                                  {{0.5f, 0.0f}, {0.0f, 6.0f}, {116.0f, 36.0f}}, "", 28.0f);
        engine::Text& claimed = hud_widgets::Label(
            world, "DayClaimed", card, {{0.5f, 0.5f}, {0.0f, -10.0f}, {100.0f, 80.0f}}, "✓", 64.0f);
        claimed.SetColor(ui_palette::kGold);

        // Filled once all the widgets exist. A part added to the card must be listed here as well,
        // or the item has no reference to it.
        MonthlyLoginDayItem::SceneObjects objects;
        objects.glow = glow.GetGameObject();
        objects.dayText = day;
        objects.lateObject = late.GetGameObject();
        objects.claimedObject = claimed.GetGameObject();
        objects.bgImage = background;
        objects.rewardAmountText = amount;
        objects.rewardImage = reward;
        objects.button = button;
        item.SetSceneObjects(std::move(objects));
    });
}

// One milestone: its title and counter, the claim button, the glow while it can be claimed and the
// claimed or not-claimed mark.
MonthlyLogin::Milestone BuildMilestone(engine::World& world, engine::Transform& panel,
                                       const std::string& name, const std::string& title, float x,
                                       std::function<void()> claim) {
    // A sibling built before the box and 16 units larger each way. Starting 8 units higher (-125
    // against -133), it shows as an even rim of 8 on all four sides, and it can be toggled without
    // touching the box.
    engine::Image& glow =
        CalendarPicture(world, name + "Glow", panel,
                        {{0.5f, 1.0f}, {x, -125.0f}, {kMilestoneSize.x + 16.0f, kMilestoneSize.y + 16.0f}},
                        ui_palette::kGold.WithAlpha(0.6f));
    engine::Transform& box =
        CalendarPicture(world, name, panel, {{0.5f, 1.0f}, {x, -133.0f}, kMilestoneSize}, kMilestoneColor)
            .GetGameObject()
            .GetTransform();
    hud_widgets::Label(world, name + "Title", box, {{0.5f, 1.0f}, {0.0f, -6.0f}, {214.0f, 38.0f}}, title,
                       30.0f)
        .SetColor(ui_palette::kDescriptionText);
    engine::Text& counter = hud_widgets::Label(world, name + "Counter", box,
                                               {{0.5f, 1.0f}, {0.0f, -46.0f}, {214.0f, 50.0f}}, "", 42.0f);
    // The two marks share one rectangle, so they would overlap if both were shown. The column is
    // tight: in the 220-unit box the button spans 10 to 84 from the bottom, the mark 88 to 122,
    // the counter 124 to 174 and the title 176 to 214.
    engine::Text& notClaimed = hud_widgets::Label(
        world, name + "Reward", box, {{0.5f, 0.0f}, {0.0f, 88.0f}, {214.0f, 34.0f}}, "Reward", 30.0f);
    notClaimed.SetColor(ui_palette::kGold);
    engine::Text& claimed = hud_widgets::Label(
        world, name + "Claimed", box, {{0.5f, 0.0f}, {0.0f, 88.0f}, {214.0f, 34.0f}}, "Claimed", 30.0f);
    engine::Button& button =
        hud_widgets::PushButton(world, name + "Button", box, {{0.5f, 0.0f}, {0.0f, 10.0f}, {190.0f, 74.0f}},
                                ui_palette::kAdButton, "Claim", std::move(claim));
    MonthlyLogin::Milestone milestone;
    milestone.text = counter;
    milestone.glow = glow.GetGameObject();
    milestone.claimed = claimed.GetGameObject();
    milestone.notClaimed = notClaimed.GetGameObject();
    milestone.button = button;
    return milestone;
}

} // namespace

// Returns a reference to the component on the holder, which this function leaves active; the
// hidden part is the popup below it.
engine::Ref<MonthlyLogin> BuildMonthlyLoginPopup(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& holder = hud_widgets::Cover(world, "MonthlyLogin", canvas);
    MonthlyLogin& calendar = holder.AddComponent<MonthlyLogin>();
    // Shared by the close button and the three milestone buttons, which each check it before
    // calling the calendar.
    const engine::Ref<MonthlyLogin> target(calendar);
    engine::GameObject& popup = hud_widgets::Cover(world, "MonthlyLoginPopup", holder.GetTransform());
    // Left as a raycast target, unlike the calendar's pictures, so presses beside the panel stop
    // at the shade and do not reach the menu under it.
    popup.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    engine::Transform& panel =
        hud_widgets::Picture(world, "MonthlyLoginPanel", popup.GetTransform(),
                             {{0.5f, 0.5f}, {}, kCalendarPanelSize}, ui_palette::kPanel)
            .GetGameObject()
            .GetTransform();
    hud_widgets::Label(world, "MonthlyLoginTitle", panel, {{0.5f, 1.0f}, {0.0f, -25.0f}, {640.0f, 80.0f}},
                       "Monthly Login", 60.0f);

    // The streak: a star with the longest run of claimed days, lit while a milestone waits.
    engine::Image& streakGlow = CalendarPicture(world, "MonthlyStreakGlow", panel,
                                                {{0.5f, 1.0f}, {-400.0f, -125.0f}, {200.0f, 200.0f}},
                                                ui_palette::kGold.WithAlpha(0.35f));
    engine::Image& streakImage = CalendarPicture(world, "MonthlyStreakImage", panel,
                                                 {{0.5f, 1.0f}, {-400.0f, -135.0f}, {150.0f, 150.0f}},
                                                 ui_palette::kWhite, MonthlyLogin::StreakSprites[1]);
    // Centred on the star: the star runs from 135 to 285 units below the panel's top and the text
    // from 175 to 245, so both have their middle at 210. Moving one means moving the other.
    engine::Text& streakText = hud_widgets::Label(
        world, "MonthlyStreakText", panel, {{0.5f, 1.0f}, {-400.0f, -175.0f}, {120.0f, 70.0f}}, "", 54.0f);
    streakText.SetColor(ui_palette::kShade);
    engine::Text& streakDescription = hud_widgets::Label(
        world, "MonthlyStreakDays", panel, {{0.5f, 1.0f}, {-400.0f, -290.0f}, {180.0f, 50.0f}}, "", 36.0f);

    MonthlyLogin::SceneObjects objects;
    objects.popup = popup;
    objects.streakText = streakText;
    objects.streakTextDescription = streakDescription;
    objects.streakAnimation = streakGlow.GetGameObject();
    objects.streakImage = streakImage;
    // The title is just a caption. No day count is passed on, so editing "7 in a row" or the two
    // titles below changes the wording and not when a milestone can be claimed.
    objects.consecutive = BuildMilestone(world, panel, "Consecutive", "7 in a row", -130.0f, [target] {
        if (MonthlyLogin* const live = target.Get()) {
            live->ClaimConsecutive();
        }
    });
    objects.cumulative1 = BuildMilestone(world, panel, "CumulativeOne", "14 days", 120.0f, [target] {
        if (MonthlyLogin* const live = target.Get()) {
            live->ClaimCumulativeOne();
        }
    });
    objects.cumulative2 = BuildMilestone(world, panel, "CumulativeTwo", "21 days", 370.0f, [target] {
        if (MonthlyLogin* const live = target.Get()) {
            live->ClaimCumulativeTwo();
        }
    });
    // The cards hang from the top middle of the calendar, seven to a row.
    objects.content = hud_widgets::Group(
        world, "MonthlyLoginDays", panel,
        {{0.5f, 1.0f}, {0.0f, -460.0f}, {MonthlyLogin::CardWidth, MonthlyLogin::CardHeight}});
    // Handed over as a template; no card is made in this function.
    objects.taskContainer = DayCardTemplate();
    // The button's top is 40 + 120 = 160 units above the panel's bottom, or 1280 below its top.
    // The cards start at 460, which leaves 820 units for their rows; at seven to a row, 31 days
    // would take five.
    hud_widgets::PushButton(world, "MonthlyLoginCloseButton", panel,
                            {{0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 120.0f}}, ui_palette::kQuietButton,
                            "Close", [target] {
                                if (MonthlyLogin* const live = target.Get()) {
                                    live->Hide();
                                }
                            });
    // Comes after the milestones, the card parent and the template are set, since `objects` is
    // moved from here.
    calendar.SetSceneObjects(std::move(objects));
    // Hides the inner object alone, so the calendar's own object stays active.
    popup.SetActive(false);
    return calendar;
}

} // namespace vexium
