#include "composition/MenuPopupsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapScroll.h"
#include "engine/ui/UiQueries.h"
#include "popups/chapterchest/ChapterChest.h"
#include "popups/chapterchest/ChapterRewardItem.h"

namespace vexium {

namespace {

constexpr engine::Vector2 kChestPanelSize{960.0f, 1160.0f};
constexpr engine::Vector2 kTrackSize{900.0f, 260.0f};
constexpr engine::Vector2 kTrackItemSize{200.0f, 220.0f};
constexpr engine::Color kTrackItemColor{0.2f, 0.23f, 0.3f, 1.0f};

// One chest of the track: its condition over its chapter.
engine::Prefab ChapterRewardItemTemplate() {
    return engine::Prefab("ChapterRewardItem", [](engine::GameObject& root) {
        engine::World& world = root.GetWorld();
        engine::RectTransform& rect = engine::EnsureRectTransform(root);
        rect.SetSizeDelta(kTrackItemSize);
        root.AddComponent<engine::Image>().SetColor(kTrackItemColor);
        engine::Text& description =
            hud_widgets::Label(world, "ChapterRewardItemDescription", root.GetTransform(),
                               {{0.5f, 0.5f}, {0.0f, 30.0f}, {180.0f, 80.0f}}, "", 40.0f);
        engine::Text& chapter = hud_widgets::Label(world, "ChapterRewardItemChapter", root.GetTransform(),
                                                   {{0.5f, 0.0f}, {0.0f, 20.0f}, {180.0f, 60.0f}}, "", 36.0f);
        chapter.SetColor(ui_palette::kGold);
        root.AddComponent<ChapterRewardItem>().SetTexts(description, chapter);
    });
}

} // namespace

engine::Ref<ChapterChest> BuildChapterChestPopup(engine::World& world, engine::Transform& canvas,
                                                 const engine::Prefab& rewardIcon) {
    engine::GameObject& root = hud_widgets::Cover(world, "ChapterChest", canvas);
    root.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    ChapterChest& chest = root.AddComponent<ChapterChest>();

    engine::Image& panelImage = hud_widgets::Picture(world, "ChapterChestPanel", root.GetTransform(),
                                                     {{0.5f, 0.5f}, {}, kChestPanelSize}, ui_palette::kPanel);
    engine::Transform& panel = panelImage.GetGameObject().GetTransform();
    hud_widgets::Label(world, "ChapterChestTitle", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {640.0f, 90.0f}},
                       "Chapter Chests", 60.0f);
    hud_widgets::PushButton(world, "ChapterChestCloseButton", panel,
                            {{1.0f, 1.0f}, {-20.0f, -20.0f}, {100.0f, 100.0f}}, ui_palette::kQuietButton, "X",
                            [target = engine::Ref<ChapterChest>(chest)] {
                                if (ChapterChest* const live = target.Get()) {
                                    live->Close();
                                }
                            });

    // The track: a carousel clipped to its window, one chest a panel.
    engine::GameObject& track =
        hud_widgets::Group(world, "ChapterChestTrack", panel, {{0.5f, 1.0f}, {0.0f, -150.0f}, kTrackSize});
    track.AddComponent<engine::RectMask2D>();
    engine::GameObject& content = hud_widgets::Group(world, "ChapterChestTrackContent", track.GetTransform(),
                                                     {{0.5f, 0.5f}, {}, kTrackSize});
    engine::SnapScroll& snap = track.AddComponent<engine::SnapScroll>();
    snap.SetContent(&engine::EnsureRectTransform(content));

    engine::Text& description = hud_widgets::Label(
        world, "ChapterChestDescription", panel, {{0.5f, 1.0f}, {0.0f, -450.0f}, {860.0f, 90.0f}}, "", 52.0f);
    engine::GameObject& center = hud_widgets::Group(world, "ChapterChestRewards", panel,
                                                    {{0.5f, 0.5f}, {0.0f, -60.0f}, {150.0f, 210.0f}});
    engine::Button& claim = hud_widgets::PushButton(
        world, "ChapterChestClaimButton", panel, {{0.5f, 0.0f}, {0.0f, 50.0f}, {420.0f, 130.0f}},
        ui_palette::kAdButton, "Claim", [target = engine::Ref<ChapterChest>(chest)] {
            if (ChapterChest* const live = target.Get()) {
                live->Claim();
            }
        });
    engine::Text& condition = hud_widgets::Label(world, "ChapterChestCondition", panel,
                                                 {{0.5f, 0.0f}, {0.0f, 50.0f}, {860.0f, 130.0f}}, "", 44.0f);
    condition.SetColor(ui_palette::kDescriptionText);

    ChapterChest::SceneObjects objects;
    objects.popupContainer = panelImage.GetGameObject();
    objects.description = description;
    objects.conditionToClaimText = condition;
    objects.claimButton = claim.GetGameObject();
    objects.snapView = snap;
    objects.viewScroll = content;
    objects.chapterRewardItem = ChapterRewardItemTemplate();
    objects.rewardsCenter = center;
    objects.rewardTemplate = rewardIcon;
    chest.SetSceneObjects(std::move(objects));
    root.SetActive(false);
    return chest;
}

} // namespace vexium
