/*
 * Supplies the reset at the start of each life and the spotlight switch; an enable raises the life
 * number, then restores the default state.
 */
#include "enemies/shared/Damageable.h"

#include "engine/core/GameObject.h"

namespace vexium {

void Damageable::TakeOuterDamage(int /*dmg*/, std::string_view /*effect*/, WorldTextType /*wtp*/) {}

void Damageable::ToggleSpotlight(bool e) {
    engine::Animator* const spotlight = spotlightAnimator_.Get();
    if (spotlight == nullptr) {
        return;
    }
    engine::GameObject& spotlightObject = spotlight->GetGameObject();
    if (spotlightObject.ActiveSelf() && e) {
        return;
    }
    spotlightObject.SetActive(e);
    if (e) {
        spotlight->Rebind();
        // A step of zero seconds applies the first frame at once, so no stale pose shows before
        // the next update.
        spotlight->Update(0.0f);
    }
}

void Damageable::OnEnable() {
    // The first life is number 1, as the counter starts at 0.
    ++lifeNumber_;
    ToDefaultState();
}

void Damageable::ToDefaultState() {
    isDead_ = false;
    enemyDeathReasonType_ = EnemyDeathReasonType::Simple;
    HideSpotlight();
}

void Damageable::HideSpotlight() {
    if (engine::Animator* const spotlight = spotlightAnimator_.Get()) {
        spotlight->GetGameObject().SetActive(false);
    }
}

} // namespace vexium
