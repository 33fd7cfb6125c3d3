/*
 * Restores the hero model's scale and part colours and shows a level-up effect for a short time.
 * Initialize has to run before anything rescales the model, because the first scale it reads is
 * the one RefreshVisualEffects puts back from then on. Level-ups arrive through a channel that is
 * listened to only while the component is enabled.
 */
#include "hero/HeroModelVisualEffects.h"

#include "engine/core/Transform.h"

namespace vexium {

void HeroModelVisualEffects::SetParts(Parts parts) {
    levelUpEvent_ = std::move(parts.levelUpEvent);
    levelUpAnimatorObj_ = parts.levelUpAnimatorObj;
    heroModelTransform_ = parts.heroModelTransform;
    heroPartsRenderer_ = std::move(parts.heroPartsRenderer);
}

void HeroModelVisualEffects::Initialize() {
    if (initialized_) {
        return;
    }
    // Set even without a model; defaultScale_ then stays 1, 1, 1.
    initialized_ = true;
    if (const engine::GameObject* const model = heroModelTransform_.Get()) {
        defaultScale_ = model->GetTransform().LocalScale();
    }
}

void HeroModelVisualEffects::RefreshVisualEffects() {
    if (engine::GameObject* const model = heroModelTransform_.Get()) {
        model->GetTransform().SetLocalScale(defaultScale_);
    }
    for (const engine::Ref<engine::SpriteRenderer>& part : heroPartsRenderer_) {
        if (engine::SpriteRenderer* const renderer = part.Get()) {
            renderer->SetColor(defaultPartsColor_);
        }
    }
}

void HeroModelVisualEffects::OnEnable() {
    if (levelUpEvent_) {
        levelUpEvent_->event.AddListener(this, &HeroModelVisualEffects::OnLevelUp);
    }
    // Hides an effect left showing when the component was disabled during a wait.
    if (engine::GameObject* const effect = levelUpAnimatorObj_.Get()) {
        effect->SetActive(false);
    }
}

void HeroModelVisualEffects::OnDisable() {
    if (levelUpEvent_) {
        levelUpEvent_->event.RemoveListener(this, &HeroModelVisualEffects::OnLevelUp);
    }
}

void HeroModelVisualEffects::OnLevelUp(const void* /*sender*/, int /*levels*/) {
    // Each level-up waits on its own; the first wait to end hides the effect.
    StartRoutine(ShowLevelUp());
}

engine::Routine HeroModelVisualEffects::ShowLevelUp() {
    if (engine::GameObject* const effect = levelUpAnimatorObj_.Get()) {
        effect->SetActive(true);
    }
    co_await engine::WaitForSecondsRealtime(LevelUpEffectSeconds);
    // Looked up again because the object may have been destroyed during the wait.
    if (engine::GameObject* const effect = levelUpAnimatorObj_.Get()) {
        effect->SetActive(false);
    }
}

} // namespace vexium
