#pragma once

#include "core/channels/EventBossBar.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include <memory>
#include <utility>

namespace vexium {

// The boss's health bar on the run's HUD. While a boss fights it stands where the experience bar
// stands: each boss-bar event with health left shows it filled to that share and hides the two
// parts of the experience bar; an event with no health left hides it and gives the experience bar
// back.
class BossBarController : public engine::Component {
public:
    struct SceneObjects {
        engine::Ref<engine::Image> fillImage;
        std::shared_ptr<EventBossBar> bossBarEvent;
        engine::Ref<engine::GameObject> holder;
        engine::Ref<engine::GameObject> xpBar;
        engine::Ref<engine::GameObject> xpBar2;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    // The experience bar's two parts, when the bar is built after this one.
    void SetExperienceBar(engine::GameObject* xpBar, engine::GameObject* xpBar2) {
        scene_.xpBar = xpBar;
        scene_.xpBar2 = xpBar2;
    }

    // Handler of the boss-bar channel.
    void UpdateBossBar(const void* sender, BossBarConfig config);

protected:
    // The fill starts full, then the bar listens.
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObjects scene_;
};

} // namespace vexium
