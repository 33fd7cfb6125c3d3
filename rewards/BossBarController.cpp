/*
 * Swaps the boss bar and the experience bar according to the health carried by each boss-bar
 * event. It listens only while enabled, and an event that reports no health is what restores the
 * experience bar.
 */
#include "rewards/BossBarController.h"

namespace vexium {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (engine::GameObject* const live = object.Get()) {
        live->SetActive(show);
    }
}

} // namespace

void BossBarController::OnEnable() {
    if (engine::Image* const fill = scene_.fillImage.Get()) {
        fill->SetFillAmount(1.0f);
    }
    if (scene_.bossBarEvent) {
        scene_.bossBarEvent->event.AddListener(this, &BossBarController::UpdateBossBar);
    }
}

void BossBarController::OnDisable() {
    if (scene_.bossBarEvent) {
        scene_.bossBarEvent->event.RemoveListener(this, &BossBarController::UpdateBossBar);
    }
}

void BossBarController::UpdateBossBar(const void* /*sender*/, BossBarConfig config) {
    const bool fighting = config.CurrentHP > 0.0f;
    Show(scene_.holder, fighting);
    Show(scene_.xpBar, !fighting);
    Show(scene_.xpBar2, !fighting);
    // The fill keeps its last value while hidden; the next event with health sets it anew.
    if (!fighting) {
        return;
    }
    if (engine::Image* const fill = scene_.fillImage.Get()) {
        // 450 of 600 health fills 0.75 of the bar.
        fill->SetFillAmount(config.CurrentHP / config.MaxHP);
    }
}

} // namespace vexium
