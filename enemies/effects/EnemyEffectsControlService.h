#pragma once

#include "core/services/InstantService.h"
#include "enemies/EffectType.h"
#include "enemies/effects/EffectControlBase.h"
#include "enemies/effects/EnemyEffectsContainerSo.h"
#include "enemies/effects/EnemyShaderEffectsContainerSo.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <utility>

namespace engine {
class Transform;
}

namespace vexium {

// Hands out the pooled status-effect objects and names the materials of the whole-enemy looks;
// at the end of every run it destroys the idle effect objects, which the next run makes afresh.
class EnemyEffectsControlService : public InstantService {
public:
    // Scene set-up.
    void SetContainers(std::shared_ptr<const EnemyEffectsContainerSo> effectsContainer,
                       std::shared_ptr<const EnemyShaderEffectsContainerSo> shaderEffectsContainer) {
        effectsContainer_ = std::move(effectsContainer);
        shaderEffectsContainer_ = std::move(shaderEffectsContainer);
    }

    void InitializeService() override;

    // An effect object of the type's template, active, at `position` (under `parentTransform`,
    // keeping that position, when one is given); nothing for a type without a template.
    EffectControlBase* GetEnemyEffect(EffectType effectType, engine::Transform* parentTransform,
                                      engine::Vector3 position);
    // Returns an effect object to its pool; each object comes back once per hand-out.
    void RemoveEnemyEffect(EffectControlBase& effectToRemove);
    // The look's material; the empty name when none is configured.
    std::string GetShaderEffectMaterial(EffectType effectType) const;
    bool HasShaderEffectMaterial(EffectType effectType) const;

    bool ContainsEffect(EffectType key) const;
    PoolTemplateRef operator[](EffectType key) const;

protected:
    void OnDestroy() override;

private:
    void HandleSessionFinished();
    void ClearEnemiesEffectsPool();

    std::shared_ptr<const EnemyEffectsContainerSo> effectsContainer_ =
        std::make_shared<const EnemyEffectsContainerSo>();
    std::shared_ptr<const EnemyShaderEffectsContainerSo> shaderEffectsContainer_ =
        std::make_shared<const EnemyShaderEffectsContainerSo>();
    bool initialized_ = false;
};

} // namespace vexium
