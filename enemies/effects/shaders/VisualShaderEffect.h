#pragma once

#include "enemies/EffectType.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <utility>

namespace engine {
class Component;
} // namespace engine

namespace vexium {

// A look of the whole enemy made by the material of all its sprite parts: the fire of a burn, the
// ice of a freeze, or the default one that flashes white on a hit. Only one is in force at a time.
class VisualShaderEffect {
public:
    virtual ~VisualShaderEffect() = default;

    virtual EffectType AttachedEffectType() const = 0;
    // Stops what the look animates.
    virtual void DeactivateEffect() = 0;
    // Gives every sprite part the look's material.
    virtual void ActivateEffect();
    // A hero bullet hit the enemy.
    virtual void HandleGotProjectileDamage() {}

    // `routinesBehaviour` runs the look's timed routines (the enemy's visual).
    void SetupVisualEffect(EnemyVisualPartsContainer& enemyVisualPartsContainer,
                           engine::Component& routinesBehaviour, std::string materialToUse) {
        enemyVisualPartsContainer_.Reset(&enemyVisualPartsContainer);
        routinesBehaviour_.Reset(&routinesBehaviour);
        materialToUse_ = std::move(materialToUse);
    }
    const std::string& MaterialToUse() const { return materialToUse_; }

protected:
    // Calls `write` on every sprite part that still exists.
    template <class Write> void ForEachPart(Write write) const;
    engine::Component* RoutinesBehaviour() const { return routinesBehaviour_.Get(); }

private:
    engine::Ref<EnemyVisualPartsContainer> enemyVisualPartsContainer_;
    engine::Ref<engine::Component> routinesBehaviour_;
    std::string materialToUse_;
};

template <class Write> void VisualShaderEffect::ForEachPart(Write write) const {
    const EnemyVisualPartsContainer* const parts = enemyVisualPartsContainer_.Get();
    if (parts == nullptr) {
        return;
    }
    for (const engine::Ref<engine::SpriteRenderer>& part : parts->VisualParts()) {
        if (engine::SpriteRenderer* const sprite = part.Get()) {
            write(*sprite);
        }
    }
}

} // namespace vexium
