/*
 * Creates the hero's clone once, when the augment is initialized, and destroys it along with this
 * component. The config supplies both the clone's template and the tuning passed on to it.
 */
#include "powers/destruction/DestructionFatalityControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "powers/destruction/DestructionPlayerClone.h"

namespace vexium {

void DestructionFatalityControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    // Set before the checks, so a call that finds no hero or no valid template still counts and a
    // later call does not try again.
    initialized_ = true;
    heroController_.Reset(AugmentRules::ActiveHero());
    HeroController* const hero = heroController_.Get();
    const engine::Prefab& cloneTemplate = destructionFatalityConfig_->DestructionPlayerCloneTemplate();
    if (hero == nullptr || !cloneTemplate.IsValid()) {
        return;
    }
    // At the scene's root, so the clone walks on its own instead of moving with the hero.
    engine::GameObject& clone = GetWorld().Instantiate(cloneTemplate);
    destructionPlayerClone_.Reset(clone.GetComponent<DestructionPlayerClone>());
    if (DestructionPlayerClone* const playerClone = destructionPlayerClone_.Get()) {
        playerClone->Initialize(*hero, destructionFatalityConfig_);
    }
}

// The clone stands at the scene's root and not under this object, so it would stay behind if it
// were not destroyed here.
void DestructionFatalityControl::OnDestroy() {
    if (DestructionPlayerClone* const clone = destructionPlayerClone_.Get()) {
        GetWorld().Destroy(clone->GetGameObject());
    }
    destructionPlayerClone_.Reset(nullptr);
}

} // namespace vexium
