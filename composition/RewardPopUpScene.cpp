#include "composition/RewardPopUpScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiQueries.h"
#include "popups/RewardIconSets.h"
#include "popups/RewardIconTemplate.h"
#include "popups/RewardPopUpController.h"

namespace vexium {

namespace {

// Above the menu's pages, header and bottom bar (whose buttons sort at 563), below what
// the tutorial lifts over its shadow (4100).
constexpr int kRewardPopUpSortingOrder = 1000;
constexpr engine::Vector2 kRewardPopUpReferenceResolution{1080.0f, 1920.0f};
// Room for two rows of four icons between the caption and the button.
constexpr engine::Vector2 kPanelSize{940.0f, 980.0f};

} // namespace

void BuildRewardPopUp(engine::World& world, const GameAssets& assets, engine::Transform& parent) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "RewardPopUp", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kRewardPopUpSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kRewardPopUpReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);

    engine::GameObject& wrapper =
        hud_widgets::Cover(world, "RewardPopUpWrapper", canvasObject.GetTransform());
    engine::Image& shade = wrapper.AddComponent<engine::Image>();
    shade.SetColor(ui_palette::kShade.WithAlpha(0.7f));

    engine::Transform& panel = hud_widgets::Picture(world, "Panel", wrapper.GetTransform(),
                                                    {{0.5f, 0.5f}, {}, kPanelSize}, ui_palette::kPanel)
                                   .GetTransform();
    hud_widgets::Label(world, "RewardPopUpCaption", panel, {{0.5f, 1.0f}, {0.0f, -30.0f}, {700.0f, 90.0f}},
                       "Rewards", 64.0f);
    engine::GameObject& center =
        hud_widgets::Group(world, "RewardsCenter", panel, {{0.5f, 0.5f}, {0.0f, 20.0f}, {150.0f, 210.0f}});

    RewardPopUpController& popup = canvasObject.AddComponent<RewardPopUpController>();
    hud_widgets::PushButton(world, "CollectButton", panel, {{0.5f, 0.0f}, {0.0f, 40.0f}, {420.0f, 130.0f}},
                            ui_palette::kAdButton, "Collect",
                            [target = engine::Ref<RewardPopUpController>(popup)] {
                                if (RewardPopUpController* const live = target.Get()) {
                                    live->CollectRewards();
                                }
                            });

    RewardPopUpController::SceneObjects objects;
    objects.wrapper = wrapper;
    objects.center = center;
    objects.rewardTemplate = RewardIconTemplate(RewardIconSets::Load(world.Assets()));
    popup.SetSceneObjects(std::move(objects));
    popup.SetUpdateBadgesChannel(assets.updateBadgesChannel);
    wrapper.SetActive(false);
}

} // namespace vexium
