#include "rewards/BossBarScene.h"

#include "core/ui/HudWidgets.h"
#include "core/ui/UiPalette.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "rewards/BossBarController.h"

#include <utility>

namespace vexium {

namespace {} // namespace

BossBarController& BuildBossBar(engine::World& world, engine::Transform& hud,
                                std::shared_ptr<EventBossBar> bossBarEvent) {
    // The controller listens for the whole run; only its holder comes and goes. Built inactive, so
    // it wakes configured.
    engine::GameObject& root =
        hud_widgets::Group(world, "BossBar", hud, {{0.5f, 1.0f}, {0.0f, -225.0f}, {1000.0f, 56.0f}});
    root.SetActive(false);
    engine::GameObject& holder =
        hud_widgets::Group(world, "BossBarHolder", root.GetTransform(), {{0.5f, 0.5f}, {}, {1000.0f, 56.0f}});
    holder.SetActive(false);
    engine::Transform& holderTransform = holder.GetTransform();
    hud_widgets::Picture(world, "BossBarBack", holderTransform, {{0.5f, 0.5f}, {}, {1000.0f, 56.0f}},
                         ui_palette::kBarBack, "BossBarBack");
    engine::Image& fill =
        hud_widgets::Picture(world, "BossBarFill", holderTransform, {{0.5f, 0.5f}, {}, {992.0f, 46.0f}},
                             ui_palette::kBossBarFill, "BossBarFill");
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::ImageFillMethod::Horizontal);
    // Wider than it is tall, so the badge's "BOSS" has room to be read on a small screen.
    hud_widgets::Picture(world, "BossBarSkull", holderTransform,
                         {{0.0f, 0.5f}, {-30.0f, 0.0f}, {140.0f, 96.0f}}, {0.92f, 0.9f, 0.85f, 1.0f},
                         "BossBarSkull");

    BossBarController& controller = root.AddComponent<BossBarController>();
    BossBarController::SceneObjects objects;
    objects.fillImage = fill;
    objects.bossBarEvent = std::move(bossBarEvent);
    objects.holder = holder;
    controller.SetSceneObjects(std::move(objects));
    root.SetActive(true);
    return controller;
}

} // namespace vexium
