/*
 * Builds the level-up popup and the unlock notice as object trees under one canvas, then hands
 * their parts to the LevelUp and UnlockFeature components. BuildLevelUpPopup lays out the popup
 * first and calls BuildUnlockFeature while it fills in the scene objects, because LevelUp needs a
 * reference to the notice. In both trees the component sits on an outer cover and the visible part
 * is a child that starts hidden. Layout, colours and fixed captions are set here; the texts built
 * empty are passed to the components.
 */
#include "composition/MenuPopupsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "popups/levelup/LevelUp.h"
#include "popups/levelup/LevelUpSO.h"
#include "popups/levelup/UnlockFeature.h"

#include <memory>
#include <optional>

namespace vexium {

namespace {

// Both panels are centred across the popup, so the unlock panel leaves (940 - 860) / 2 = 40 units
// free on each side.
constexpr engine::Vector2 kLevelUpPanelSize{940.0f, 1500.0f};
constexpr engine::Vector2 kUnlockPanelSize{860.0f, 760.0f};
constexpr engine::Vector2 kNoticeSize{700.0f, 760.0f};
constexpr engine::Color kUnlockPanelColor{0.18f, 0.21f, 0.28f, 1.0f};

// The unlock notice, over the popups: a panel that names and pictures the feature.
engine::Ref<UnlockFeature> BuildUnlockFeature(engine::World& world, const GameAssets& assets,
                                              engine::Transform& canvas) {
    engine::GameObject& holder = hud_widgets::Cover(world, "UnlockFeature", canvas);
    // Enabled only once its channels are set, so that it hears the weaponry step's announcement.
    holder.SetActive(false);
    engine::Image& noticeImage = hud_widgets::Picture(world, "UnlockFeatureNotice", holder.GetTransform(),
                                                      {{0.5f, 0.5f}, {}, kNoticeSize}, ui_palette::kPanel);
    engine::Transform& notice = noticeImage.GetGameObject().GetTransform();
    hud_widgets::Label(world, "UnlockFeatureCaption", notice, {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 80.0f}},
                       "Unlocked!", 56.0f)
        .SetColor(ui_palette::kGold);
    engine::Image& image =
        hud_widgets::Picture(world, "UnlockFeatureImage", notice,
                             {{0.5f, 0.5f}, {0.0f, 0.0f}, {250.0f, 250.0f}}, ui_palette::kWhite);
    engine::Text& text = hud_widgets::Label(world, "UnlockFeatureText", notice,
                                            {{0.5f, 0.0f}, {0.0f, 30.0f}, {640.0f, 90.0f}}, "", 56.0f);
    // The component goes on the holder and not on the panel, so the panel can be hidden while the
    // component stays enabled and keeps listening.
    UnlockFeature& unlock = holder.AddComponent<UnlockFeature>();
    UnlockFeature::SceneObjects objects;
    objects.container = noticeImage.GetGameObject();
    objects.textUnlocked = text;
    objects.unlockedItemImage = image;
    // The animator is added to the panel itself, so it belongs to the part that is shown and
    // hidden, not to the holder.
    objects.animator = noticeImage.GetGameObject().AddComponent<engine::Animator>();
    unlock.SetSceneObjects(std::move(objects));
    unlock.SetChannels(assets.tutorialTriggerEvent, assets.updateBadgesChannel);
    // The panel is hidden before the holder is enabled; in the other order the notice would be
    // active with no feature name set.
    noticeImage.GetGameObject().SetActive(false);
    holder.SetActive(true);
    return unlock;
}

} // namespace

// Returns the component on the outer cover, not the popup below it. `rewardIcon` is only passed on
// as the reward template: no icon is created here, and the `center` group is handed over empty.
engine::Ref<LevelUp> BuildLevelUpPopup(engine::World& world, const GameAssets& assets,
                                       engine::Transform& canvas, const engine::Prefab& rewardIcon) {
    engine::GameObject& holder = hud_widgets::Cover(world, "LevelUp", canvas);
    // LevelUp sits above the popup in the tree, so hiding the popup at the end does not disable
    // the component that has to open it.
    LevelUp& levelUp = holder.AddComponent<LevelUp>();
    engine::GameObject& popup = hud_widgets::Cover(world, "LevelUpPopup", holder.GetTransform());
    popup.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    engine::Image& wrapperImage =
        hud_widgets::Picture(world, "LevelUpWrapper", popup.GetTransform(),
                             {{0.5f, 0.5f}, {}, kLevelUpPanelSize}, ui_palette::kPanel);
    engine::Transform& wrapper = wrapperImage.GetGameObject().GetTransform();
    hud_widgets::Label(world, "LevelUpTitle", wrapper, {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 80.0f}},
                       "Level Up!", 60.0f)
        .SetColor(ui_palette::kGold);
    engine::Text& level = hud_widgets::Label(world, "LevelUpLevel", wrapper,
                                             {{0.5f, 1.0f}, {0.0f, -120.0f}, {300.0f, 130.0f}}, "", 110.0f);
    engine::GameObject& center = hud_widgets::Group(world, "LevelUpRewards", wrapper,
                                                    {{0.5f, 1.0f}, {0.0f, -270.0f}, {150.0f, 210.0f}});

    // The unlock panel: its main item (picture and name) and the three extra notices.
    engine::Image& unlockedImage =
        hud_widgets::Picture(world, "LevelUpUnlocked", wrapper,
                             {{0.5f, 0.0f}, {0.0f, 200.0f}, kUnlockPanelSize}, kUnlockPanelColor);
    engine::Transform& unlocked = unlockedImage.GetGameObject().GetTransform();
    hud_widgets::Label(world, "LevelUpUnlockedCaption", unlocked,
                       {{0.5f, 1.0f}, {0.0f, -15.0f}, {600.0f, 60.0f}}, "Unlocked", 44.0f)
        .SetColor(ui_palette::kDescriptionText);
    engine::GameObject& main = hud_widgets::Group(world, "LevelUpUnlockedMain", unlocked,
                                                  {{0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 560.0f}});
    engine::Image& itemImage =
        hud_widgets::Picture(world, "LevelUpUnlockedImage", main.GetTransform(),
                             {{0.5f, 0.5f}, {0.0f, 40.0f}, {200.0f, 200.0f}}, ui_palette::kWhite);
    engine::Text& itemText = hud_widgets::Label(world, "LevelUpUnlockedText", main.GetTransform(),
                                                {{0.5f, 0.0f}, {0.0f, 0.0f}, {600.0f, 70.0f}}, "", 52.0f);
    // This line and the piggy bank line below have the same anchor, offset and size, so only one
    // of them can be readable at a time. The trials text likewise lies over the middle of the main
    // item. Each is handed over as its own object so that they can be switched separately.
    engine::Text& second =
        hud_widgets::Label(world, "LevelUpSecondFeature", unlocked,
                           {{0.5f, 0.0f}, {0.0f, 10.0f}, {780.0f, 50.0f}}, "and Gacha Boxes", 38.0f);
    engine::Text& piggy =
        hud_widgets::Label(world, "LevelUpPiggyBank", unlocked,
                           {{0.5f, 0.0f}, {0.0f, 10.0f}, {780.0f, 50.0f}}, "and the Piggy Bank", 38.0f);
    engine::Text& trials = hud_widgets::Label(
        world, "LevelUpTrials", unlocked, {{0.5f, 0.5f}, {0.0f, 0.0f}, {780.0f, 120.0f}}, "Trials", 72.0f);
    hud_widgets::PushButton(world, "LevelUpCollectButton", wrapper,
                            {{0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 130.0f}}, ui_palette::kAdButton, "Collect",
                            [target = engine::Ref<LevelUp>(levelUp)] {
                                if (LevelUp* const live = target.Get()) {
                                    live->Close();
                                }
                            });

    LevelUp::SceneObjects objects;
    objects.popup = popup;
    // The notice goes under `canvas`, beside the LevelUp cover and not inside it, so closing the
    // popup does not hide a notice that is still showing.
    objects.unlockFeature = BuildUnlockFeature(world, assets, canvas);
    objects.unlockedObject = unlockedImage.GetGameObject();
    objects.unlockedObjectMainReward = main;
    objects.secondFeatureUnlocked = second.GetGameObject();
    objects.piggyBankFeatureUnlocked = piggy.GetGameObject();
    objects.trialsUnlocked = trials.GetGameObject();
    objects.levelText = level;
    objects.wrapper = wrapperImage.GetGameObject();
    objects.center = center;
    objects.rewardTemplate = rewardIcon;
    objects.textUnlocked = itemText;
    objects.unlockedItemImage = itemImage;
    // The struct is moved away here, so its fields have to be filled before this line.
    levelUp.SetSceneObjects(std::move(objects));
    // Without a table the setter is skipped and the popup is still built and returned, so LevelUp
    // has to cope with having none. A loaded table is moved into a shared const object, which its
    // holders can read but not change through that pointer.
    if (std::optional<levelup::LevelUpSO> table = levelup::LevelUpSO::Load(world.Assets())) {
        levelUp.SetLevelUpSO(std::make_shared<const levelup::LevelUpSO>(std::move(*table)));
    }
    popup.SetActive(false);
    return levelUp;
}

} // namespace vexium
