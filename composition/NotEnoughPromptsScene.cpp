#include "composition/NotEnoughPromptsScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "menus/NavigationController.h"
#include "menus/notenough/NotEnoughEnergy.h"
#include "menus/notenough/NotEnoughResources.h"
#include "menus/notenough/NotEnoughResourcesText.h"
#include "online/Advertisement.h"

#include <functional>
#include <string>

namespace vexium {

namespace {

namespace widgets = hud_widgets;

// Above the pages and the bottom bar (563), below the reward popup (1000).
constexpr int kPromptsSortingOrder = 900;
constexpr engine::Vector2 kPromptsReferenceResolution{1080.0f, 1920.0f};
constexpr engine::Vector2 kPromptPanelSize{900.0f, 900.0f};
constexpr engine::Vector2 kPromptButtonSize{380.0f, 150.0f};

// A click that reaches the prompt through its instance in use, so no button holds a component.
template <class Prompt> std::function<void()> OnPrompt(void (Prompt::*action)()) {
    return [action] {
        if (Prompt* const prompt = Prompt::I()) {
            (prompt->*action)();
        }
    };
}

// A dimmed cover with a titled panel in its middle; returns the panel.
engine::Transform& PromptPanel(engine::World& world, engine::GameObject& cover, const std::string& title) {
    cover.AddComponent<engine::Image>().SetColor(ui_palette::kShade.WithAlpha(0.7f));
    engine::Transform& panel = widgets::Picture(world, "Panel", cover.GetTransform(),
                                                {{0.5f, 0.5f}, {}, kPromptPanelSize}, ui_palette::kPanel)
                                   .GetTransform();
    widgets::Label(world, "Title", panel, {{0.5f, 1.0f}, {0.0f, -80.0f}, {800.0f, 100.0f}}, title, 64.0f);
    return panel;
}

void BuildEnergyPopup(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& popup = widgets::Cover(world, "NotEnoughEnergy", canvas);
    engine::Transform& panel = PromptPanel(world, popup, "Not enough energy");
    NotEnoughEnergy& energy = canvas.GetGameObject().AddComponent<NotEnoughEnergy>();

    NotEnoughEnergy::SceneObjects objects;
    objects.popup = popup;
    objects.buttonSprites = {"EnergyRefillButton", "EnergyRefillButtonUsedUp"};
    widgets::Label(world, "Offer", panel, {{0.5f, 1.0f}, {0.0f, -220.0f}, {800.0f, 80.0f}},
                   "Refill your energy to play on", 40.0f)
        .SetColor(ui_palette::kDescriptionText);

    // The gem refill on the left, the ad refill on the right, each with what it gives on its face.
    engine::Button& byGems = widgets::PushButton(world, "ByGemsButton", panel,
                                                 {{0.5f, 0.5f}, {-210.0f, -10.0f}, kPromptButtonSize},
                                                 ui_palette::kWhite, "", OnPrompt(&NotEnoughEnergy::ByGems));
    widgets::Label(world, "GemsEnergy", byGems.GetGameObject().GetTransform(),
                   {{0.5f, 0.5f}, {0.0f, 30.0f}, {340.0f, 60.0f}},
                   "+" + std::to_string(NotEnoughEnergy::kGemsEnergy) + " Energy", 42.0f);
    objects.gemsPrice = widgets::Label(world, "GemsPrice", byGems.GetGameObject().GetTransform(),
                                       {{0.5f, 0.5f}, {0.0f, -35.0f}, {340.0f, 56.0f}}, "", 42.0f);
    objects.byGemsButton = byGems;
    objects.byGemsImage = *byGems.GetGameObject().GetComponent<engine::Image>();

    engine::Button& byAd =
        widgets::PushButton(world, "ByAdButton", panel, {{0.5f, 0.5f}, {210.0f, -10.0f}, kPromptButtonSize},
                            ui_palette::kWhite, "", OnPrompt(&NotEnoughEnergy::ByAd));
    widgets::Label(world, "AdEnergy", byAd.GetGameObject().GetTransform(),
                   {{0.5f, 0.5f}, {0.0f, 30.0f}, {340.0f, 60.0f}},
                   "+" + std::to_string(NotEnoughEnergy::kAdEnergy) + " Energy", 42.0f);
    widgets::Label(world, "WatchAd", byAd.GetGameObject().GetTransform(),
                   {{0.5f, 0.5f}, {0.0f, -35.0f}, {340.0f, 56.0f}}, "Watch ad", 38.0f);
    objects.byAdButton = byAd;
    objects.byAdImage = *byAd.GetGameObject().GetComponent<engine::Image>();

    objects.byAdAttempts = widgets::Label(world, "ByAdAttempts", panel,
                                          {{0.5f, 0.5f}, {210.0f, -130.0f}, {380.0f, 56.0f}}, "", 36.0f);
    objects.refreshTime = widgets::Label(world, "RefreshTime", panel,
                                         {{0.5f, 0.5f}, {210.0f, -185.0f}, {380.0f, 56.0f}}, "", 32.0f);
    objects.refreshTime->SetColor(ui_palette::kDescriptionText);

    widgets::PushButton(world, "EnergyCloseButton", panel, {{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 120.0f}},
                        ui_palette::kQuietButton, "Close", OnPrompt(&NotEnoughEnergy::Hide));
    popup.SetActive(false);
    energy.SetSceneObjects(std::move(objects));
    Advertisement::SetPlacementAnswer(RewardedAdPlacements::KEnergyRefill, [](bool isRewarded) {
        NotEnoughEnergy* const energyPopup = NotEnoughEnergy::I();
        if (isRewarded && energyPopup != nullptr) {
            energyPopup->WatchVideoAdForEnergyCallback();
        }
    });
}

// One resource's part of the prompt: what is missing and, where the store sells it, the way there.
engine::GameObject& ResourceContainer(engine::World& world, engine::Transform& panel, const std::string& name,
                                      const std::string& message, std::function<void()> goToShop) {
    engine::GameObject& container = widgets::Cover(world, name, panel);
    widgets::Label(world, "Message", container.GetTransform(),
                   {{0.5f, 0.5f}, {0.0f, 90.0f}, {800.0f, 160.0f}}, message, 44.0f)
        .SetColor(ui_palette::kDescriptionText);
    if (goToShop) {
        widgets::PushButton(world, name + "ShopButton", container.GetTransform(),
                            {{0.5f, 0.5f}, {0.0f, -110.0f}, {460.0f, 130.0f}}, ui_palette::kButton,
                            "Go to store", std::move(goToShop));
    }
    return container;
}

void BuildResourcePrompt(engine::World& world, engine::Transform& canvas, NavigationController& navigation) {
    engine::GameObject& main = widgets::Cover(world, "NotEnoughResources", canvas);
    engine::Transform& panel = PromptPanel(world, main, "Not enough resources");
    NotEnoughResources& prompt = canvas.GetGameObject().AddComponent<NotEnoughResources>();

    NotEnoughResources::SceneObjects objects;
    objects.mainContainer = main;
    objects.coinsContainer = ResourceContainer(world, panel, "Coins", "You need more coins.",
                                               OnPrompt(&NotEnoughResources::GoToShopCoins));
    objects.gemsContainer = ResourceContainer(world, panel, "Gems", "You need more gems.",
                                              OnPrompt(&NotEnoughResources::GoToShopGems));
    objects.shardsContainer = ResourceContainer(world, panel, "Shards", "You need more shards.",
                                                OnPrompt(&NotEnoughResources::GoToShopShards));
    objects.vexiumsContainer =
        ResourceContainer(world, panel, "Vexiums", "You need more Vexium.\nWin it in runs.", nullptr);
    widgets::PushButton(world, "ResourcesCloseButton", panel,
                        {{0.5f, 0.0f}, {0.0f, 110.0f}, {360.0f, 120.0f}}, ui_palette::kQuietButton, "Close",
                        OnPrompt(&NotEnoughResources::Hide));
    prompt.SetSceneObjects(std::move(objects));
    prompt.SetNavigationController(navigation);
}

void BuildPurchaseToast(engine::World& world, engine::Transform& canvas) {
    engine::GameObject& toast = widgets::Group(world, "NotEnoughResourcesText", canvas,
                                               {{0.5f, 0.5f}, {0.0f, 300.0f}, {700.0f, 110.0f}});
    toast.AddComponent<engine::Image>().SetColor(ui_palette::kToastBackdrop);
    engine::Text& text = widgets::Label(world, "NotEnoughText", toast.GetTransform(), {}, "", 48.0f);
    engine::EnsureRectTransform(text.GetGameObject()).StretchToParent();
    text.SetColor(ui_palette::kWhite);
    NotEnoughResourcesText::SceneObjects objects;
    objects.textObj = toast;
    objects.text = text;
    objects.animator = toast.AddComponent<engine::Animator>();
    canvas.GetGameObject().AddComponent<NotEnoughResourcesText>().SetSceneObjects(std::move(objects));
}

} // namespace

void BuildNotEnoughPrompts(engine::World& world, engine::Transform& parent,
                           NavigationController& navigation) {
    engine::GameObject& canvasObject = engine::CreateUiObject(world, "NotEnoughPrompts", &parent);
    canvasObject.AddComponent<engine::Canvas>().SetSortingOrder(kPromptsSortingOrder);
    engine::CanvasScaler& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
    scaler.SetReferenceResolution(kPromptsReferenceResolution);
    scaler.SetMatchMode(engine::ScreenMatchMode::Expand);
    engine::Transform& canvas = canvasObject.GetTransform();
    BuildEnergyPopup(world, canvas);
    BuildResourcePrompt(world, canvas, navigation);
    BuildPurchaseToast(world, canvas);
}

} // namespace vexium
