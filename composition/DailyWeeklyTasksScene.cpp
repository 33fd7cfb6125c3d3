#include "composition/DailyWeeklyTasksScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/BarButtonLook.h"
#include "menus/NavigationController.h"
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"
#include "menus/tasks/DailyWeeklyTasks.h"
#include "menus/tasks/DailyWeeklyTasksRewardsPanel.h"
#include "menus/tasks/TaskContainer.h"
#include "online/Advertisement.h"
#include "popups/RewardIconSets.h"
#include "popups/RewardPopUpReward.h"
#include "popups/chapterchest/ChapterChest.h"

#include <functional>
#include <memory>
#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// With the menu's other popups: above the pages, header and bottom bar (563), below the not-enough
// prompts (900) and the reward popup (1000), which the chests open over it.
constexpr int kTasksSortingOrder = 860;
constexpr engine::Vector2 kTasksReferenceResolution{1080.0f, 1920.0f};
constexpr engine::Vector2 kTasksPanelSize{1000.0f, 1580.0f};
constexpr engine::Color kTasksRowColor{0.2f, 0.23f, 0.3f, 1.0f};
constexpr engine::Color kTasksTabColor{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kTasksProgressColor{0.2f, 0.65f, 0.3f, 1.0f};
constexpr float kTasksRowWidth = 900.0f;
// The points bar and its chests, which stand under it where their points are.
constexpr float kTasksBarWidth = 820.0f;
constexpr float kTasksBarHeight = 30.0f;
constexpr float kTasksBarTop = -320.0f;
constexpr engine::Vector2 kTasksChestSize{130.0f, 140.0f};
constexpr float kTasksChestTop = -370.0f;
// The list, between the chests and the close button.
constexpr float kTasksListTop = -540.0f;
constexpr float kTasksListBottom = 180.0f;

engine::Image& TasksPicture(engine::World& world, const std::string& name, engine::Transform& parent,
                            widgets::Place place, engine::Color color, const std::string& sprite = {}) {
    engine::Image& image = widgets::Picture(world, name, parent, place, color, sprite);
    image.SetRaycastTarget(false);
    return image;
}

// A click that reaches a component through a reference, so no button keeps it alive.
template <class T> std::function<void()> OnTasksPart(engine::Ref<T> target, std::function<void(T&)> action) {
    return [target, action = std::move(action)] {
        if (T* const live = target.Get()) {
            action(*live);
        }
    };
}

// One task's row: its points on the left, the name and progress in the middle, its action on the
// right (claim, go-now or skip, or the claimed mark).
engine::Prefab TaskRowTemplate(std::shared_ptr<IntEventChannelSO> onDailyWeeklyValueChangedChannel,
                               std::shared_ptr<IntEventChannelSO> updateBadgesChannel) {
    return engine::Prefab("TaskRow", [onDailyWeeklyValueChangedChannel,
                                      updateBadgesChannel](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
        rect.SetSizeDelta({kTasksRowWidth, DailyWeeklyTasks::RowHeight});
        root.AddComponent<engine::Image>().SetColor(kTasksRowColor);
        engine::Animator& animator = root.AddComponent<engine::Animator>();
        TaskContainer& row = root.AddComponent<TaskContainer>();
        row.SetChannels(onDailyWeeklyValueChangedChannel, updateBadgesChannel);
        const engine::Ref<TaskContainer> target(row);
        engine::Transform& inside = root.GetTransform();

        engine::Transform& xpBox =
            TasksPicture(world, "TaskXpBox", inside, {{0.0f, 0.5f}, {20.0f, 0.0f}, {140.0f, 140.0f}},
                         ui_palette::kGold)
                .GetGameObject()
                .GetTransform();
        engine::Text& xp = widgets::Label(world, "TaskXp", xpBox,
                                          {{0.5f, 1.0f}, {0.0f, -12.0f}, {124.0f, 70.0f}}, "", 54.0f);
        xp.SetColor(ui_palette::kShade);
        widgets::Label(world, "TaskXpCaption", xpBox, {{0.5f, 0.0f}, {0.0f, 12.0f}, {124.0f, 40.0f}},
                       "points", 28.0f)
            .SetColor(ui_palette::kShade);

        engine::Text& description = widgets::Label(world, "TaskDescription", inside,
                                                   {{0.0f, 1.0f}, {180.0f, -24.0f}, {480.0f, 60.0f}}, "",
                                                   32.0f, engine::TextAlignment::MiddleLeft);
        engine::Transform& bar =
            TasksPicture(world, "TaskProgress", inside, {{0.0f, 0.0f}, {180.0f, 34.0f}, {480.0f, 50.0f}},
                         ui_palette::kBarBack)
                .GetGameObject()
                .GetTransform();
        engine::Image& filled = TasksPicture(world, "TaskProgressFilled", bar,
                                             {{0.5f, 0.5f}, {}, {480.0f, 50.0f}}, kTasksProgressColor);
        // Twice the bar's height: it is drawn at half its height.
        engine::Image& fill = TasksPicture(world, "TaskProgressFill", bar,
                                           {{0.0f, 0.5f}, {}, {480.0f, 100.0f}}, kTasksProgressColor);
        engine::Text& progress =
            widgets::Label(world, "TaskProgressText", bar, {{0.5f, 0.5f}, {}, {460.0f, 46.0f}}, "", 32.0f);

        const widgets::Place action{{1.0f, 0.5f}, {-20.0f, 0.0f}, {200.0f, 110.0f}};
        engine::Button& claim =
            widgets::PushButton(world, "TaskClaimButton", inside, action, ui_palette::kGold, "Claim",
                                OnTasksPart<TaskContainer>(target, &TaskContainer::Claim));
        engine::Button& goNow =
            widgets::PushButton(world, "TaskGoNowButton", inside, action, ui_palette::kButton, "Go",
                                OnTasksPart<TaskContainer>(target, &TaskContainer::GoNow));
        engine::Button& skip =
            widgets::PushButton(world, "TaskSkipButton", inside, action, ui_palette::kAdButton, "Skip (ad)",
                                OnTasksPart<TaskContainer>(target, &TaskContainer::Skip));
        engine::Text& checkmark = widgets::Label(world, "TaskClaimed", inside, action, "✓", 80.0f);
        checkmark.SetColor(ui_palette::kGold);

        TaskContainer::SceneObjects objects;
        objects.xpText = xp;
        objects.descriptionText = description;
        objects.claimedCheckmark = checkmark.GetGameObject();
        objects.claimButton = claim.GetGameObject();
        objects.goNowButton = goNow.GetGameObject();
        objects.skipButton = skip.GetGameObject();
        objects.progressText = progress;
        objects.progressFilled = filled.GetGameObject();
        objects.progressFill = fill.GetGameObject();
        objects.animator = animator;
        row.SetSceneObjects(std::move(objects));
    });
}

// The points bar with its five chests.
DailyWeeklyTasksRewardsPanel& BuildTasksBar(engine::World& world, engine::Transform& panel,
                                            std::shared_ptr<const RewardIconSets> icons) {
    engine::GameObject& barObject = widgets::Group(
        world, "TasksBar", panel, {{0.5f, 1.0f}, {0.0f, kTasksBarTop}, {kTasksBarWidth, kTasksBarHeight}});
    engine::Transform& bar = barObject.GetTransform();
    TasksPicture(world, "TasksBarBack", bar, {{0.5f, 0.5f}, {}, {kTasksBarWidth, kTasksBarHeight}},
                 ui_palette::kBarBack);
    // Twice the bar's height: it is drawn at half its height.
    engine::Image& fill =
        TasksPicture(world, "TasksBarFill", bar, {{0.0f, 0.5f}, {}, {kTasksBarWidth, kTasksBarHeight * 2.0f}},
                     ui_palette::kGold);
    DailyWeeklyTasksRewardsPanel& panelComponent = barObject.AddComponent<DailyWeeklyTasksRewardsPanel>();
    const engine::Ref<DailyWeeklyTasksRewardsPanel> target(panelComponent);

    // The pictures of the chests' first rewards come from the reward icons' sets.
    engine::GameObject& pictures = widgets::Group(world, "TasksBarPictures", bar, {});
    engine::Image& pictureImage = pictures.AddComponent<engine::Image>();
    engine::Text& pictureText = pictures.AddComponent<engine::Text>();
    pictures.SetActive(false);
    RewardPopUpReward& rewardPictures = barObject.AddComponent<RewardPopUpReward>();
    rewardPictures.SetParts(pictureImage, pictureText, nullptr, nullptr);
    rewardPictures.SetRewardTypeToSprites(std::move(icons));

    DailyWeeklyTasksRewardsPanel::SceneObjects objects;
    for (int index = 0; index < DailyWeeklyTasksRewardsPanel::kChests; ++index) {
        const std::string name = "TasksChest" + std::to_string(index + 1);
        const float x =
            -kTasksBarWidth * 0.5f + kTasksBarWidth * static_cast<float>(index + 1) /
                                         static_cast<float>(DailyWeeklyTasksRewardsPanel::kChests);
        engine::Button& button =
            widgets::PushButton(world, name, panel, {{0.5f, 1.0f}, {x, kTasksChestTop}, kTasksChestSize},
                                kTasksTabColor, "", [target, index] {
                                    if (DailyWeeklyTasksRewardsPanel* const live = target.Get()) {
                                        live->ClaimRewardByIndex(index);
                                    }
                                });
        engine::Animator& animator = button.GetGameObject().AddComponent<engine::Animator>();
        // The chest that can be claimed glows, as its "Idle" says.
        button.GetGameObject().AddComponent<BarButtonLook>().SetUp(
            animator, *button.GetGameObject().GetComponent<engine::Image>(), kTasksTabColor,
            ui_palette::kGold, DailyWeeklyTasksRewardsPanel::Idle, true);
        engine::Transform& chest = button.GetGameObject().GetTransform();
        if (index + 1 < DailyWeeklyTasksRewardsPanel::kChests) {
            DailyWeeklyTasksRewardsPanel::Milestone& milestone =
                objects.rewards[static_cast<std::size_t>(index)];
            milestone.button = button;
            milestone.animator = animator;
            milestone.image =
                TasksPicture(world, name + "Image", chest, {{0.5f, 1.0f}, {0.0f, -12.0f}, {72.0f, 72.0f}},
                             ui_palette::kWhite);
            milestone.amount = widgets::Label(world, name + "Amount", chest,
                                              {{0.5f, 0.0f}, {0.0f, 8.0f}, {120.0f, 44.0f}}, "", 32.0f);
            engine::Text& claimed = widgets::Label(world, name + "Claimed", chest,
                                                   {{0.5f, 0.5f}, {}, {120.0f, 120.0f}}, "✓", 90.0f);
            claimed.SetColor(ui_palette::kGold);
            milestone.claimed = claimed.GetGameObject();
        } else {
            objects.rewardFiveButton = button;
            objects.rewardFiveAnimator = animator;
            objects.rewardFiveImage =
                TasksPicture(world, name + "Image", chest, {{0.5f, 0.5f}, {}, {110.0f, 110.0f}},
                             ui_palette::kWhite, "TasksDailyChestClosed");
        }
    }
    objects.rewardFiveSpritesClosed = {"TasksDailyChestClosed", "TasksWeeklyChestClosed"};
    objects.rewardFiveSpritesOpened = {"TasksDailyChestOpened", "TasksWeeklyChestOpened"};
    objects.progressFill = fill.GetGameObject();
    objects.rewardPopUpReward = rewardPictures;
    panelComponent.SetSceneObjects(std::move(objects));
    return panelComponent;
}

} // namespace

engine::Ref<DailyWeeklyTasks> BuildDailyWeeklyTasksPopup(engine::World& world, const GameAssets& assets,
                                                         engine::Transform& parent,
                                                         NavigationController& navigation,
                                                         engine::Ref<ChapterChest> chapterChest) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "DailyWeeklyTasksCanvas", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kTasksSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kTasksReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);

    engine::GameObject& holder = widgets::Cover(world, "DailyWeeklyTasks", canvasObject.GetTransform());
    DailyWeeklyTasks& tasks = holder.AddComponent<DailyWeeklyTasks>();
    const engine::Ref<DailyWeeklyTasks> target(tasks);
    engine::GameObject& popup = widgets::Cover(world, "DailyWeeklyTasksPopup", holder.GetTransform());
    popup.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    engine::Transform& panel = TasksPicture(world, "DailyWeeklyTasksPanel", popup.GetTransform(),
                                            {{0.5f, 0.5f}, {}, kTasksPanelSize}, ui_palette::kPanel)
                                   .GetGameObject()
                                   .GetTransform();

    DailyWeeklyTasks::SceneObjects objects;
    objects.popup = popup;
    objects.headerText =
        widgets::Label(world, "DailyWeeklyTasksHeader", panel,
                       {{0.5f, 1.0f}, {0.0f, -30.0f}, {700.0f, 80.0f}}, "Daily Tasks", 60.0f);

    // The toggle: a side for each list, each with its red dot.
    engine::GameObject& toggle =
        widgets::Group(world, "DailyWeeklyToggle", panel, {{0.5f, 1.0f}, {0.0f, -130.0f}, {800.0f, 90.0f}});
    engine::Animator& toggleAnimator = toggle.AddComponent<engine::Animator>();
    objects.toggleViewAnimator = toggleAnimator;
    engine::Button& daily = widgets::PushButton(
        world, "DailyToggle", toggle.GetTransform(), {{0.0f, 0.5f}, {}, {380.0f, 90.0f}}, kTasksTabColor,
        "Daily",
        OnTasksPart<DailyWeeklyTasks>(target, [](DailyWeeklyTasks& shown) { shown.ToggleView(false); }));
    engine::Button& weekly = widgets::PushButton(
        world, "WeeklyToggle", toggle.GetTransform(), {{1.0f, 0.5f}, {}, {380.0f, 90.0f}}, kTasksTabColor,
        "Weekly",
        OnTasksPart<DailyWeeklyTasks>(target, [](DailyWeeklyTasks& shown) { shown.ToggleView(true); }));
    // The side shown is lit, as the toggle's "IsWeekly" says.
    daily.GetGameObject().AddComponent<BarButtonLook>().SetUp(
        toggleAnimator, *daily.GetGameObject().GetComponent<engine::Image>(), kTasksTabColor,
        ui_palette::kButton, DailyWeeklyTasks::IsWeekly, false);
    weekly.GetGameObject().AddComponent<BarButtonLook>().SetUp(
        toggleAnimator, *weekly.GetGameObject().GetComponent<engine::Image>(), kTasksTabColor,
        ui_palette::kButton, DailyWeeklyTasks::IsWeekly, true);
    objects.dailyBadge = widgets::RedDot(world, "DailyBadge", daily.GetGameObject().GetTransform(), 40.0f);
    objects.weeklyBadge = widgets::RedDot(world, "WeeklyBadge", weekly.GetGameObject().GetTransform(), 40.0f);

    objects.timeText = widgets::Label(world, "DailyWeeklyTasksTime", panel,
                                      {{0.5f, 1.0f}, {0.0f, -240.0f}, {800.0f, 54.0f}}, "", 36.0f);
    objects.timeText->SetColor(ui_palette::kDescriptionText);

    std::shared_ptr<const DailyWeeklyTaskRewardsSO> rewards;
    if (std::optional<DailyWeeklyTaskRewardsSO> loaded = DailyWeeklyTaskRewardsSO::Load(world.Assets())) {
        rewards = std::make_shared<const DailyWeeklyTaskRewardsSO>(std::move(*loaded));
    }
    DailyWeeklyTasksRewardsPanel& bar = BuildTasksBar(world, panel, RewardIconSets::Load(world.Assets()));
    bar.SetRewards(std::move(rewards));
    objects.dailyWeeklyTasksRewardsPanel = bar;

    // The rows scroll in a masked view between the chests and the close button.
    engine::GameObject& view = widgets::Cover(world, "TasksScroll", panel);
    engine::RectTransform& viewRect = engine::EnsureRectTransform(view);
    viewRect.SetOffsetMin({20.0f, kTasksListBottom});
    viewRect.SetOffsetMax({-20.0f, kTasksListTop});
    view.AddComponent<engine::Image>().SetColor(ui_palette::kPanel);
    view.AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetHorizontal(false);
    engine::GameObject& content = engine::CreateUiObject(world, "TasksContent", &view.GetTransform());
    engine::RectTransform& contentRect = engine::EnsureRectTransform(content);
    contentRect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({0.0f, 0.0f});
    contentRect.SetAnchoredPosition({});
    scroll.SetContent(&contentRect);
    objects.scrollRect = scroll;
    objects.content = content;
    objects.taskContainer =
        TaskRowTemplate(assets.onDailyWeeklyValueChangedChannel, assets.updateBadgesChannel);

    widgets::PushButton(world, "DailyWeeklyTasksCloseButton", panel,
                        {{0.5f, 0.0f}, {0.0f, 40.0f}, {360.0f, 110.0f}}, ui_palette::kQuietButton, "Close",
                        OnTasksPart<DailyWeeklyTasks>(target, [](DailyWeeklyTasks& shown) { shown.Hide(); }));

    tasks.SetSceneObjects(std::move(objects));
    tasks.SetDestinations(engine::Ref<NavigationController>(navigation), std::move(chapterChest));
    tasks.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    popup.SetActive(false);
    // A skip claims its task only when its ad rewards.
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KRvSkipDailyWeeklyTask, [](bool isRewarded) {
        if (isRewarded) {
            DailyWeeklyTasks::AdWatchedCallback();
        }
    });
    return tasks;
}

} // namespace vexium
