#pragma once

#include "enemies/EffectType.h"
#include "enemies/effects/EffectControlBase.h"
#include "enemies/effects/shaders/VisualShaderEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class EffectsVisualPointsControl;
class EnemyDamageable;
class EnemyEffectsControlService;
class EnemyVisualPartsContainer;

// How an enemy shows its status effects: a pooled object per effect type at one of its effect
// points (those of the row lined up, centred, over it), and the material of all its sprite parts
// for the burn and the freeze, or else its own look, which flashes white when a hero bullet hits.
// The last material look applied is the one shown; the end of that effect brings back the
// enemy's own look, even while another is still in force.
class EnemyEffectsControlVisual : public engine::Component {
public:
    // World units: the width of a row cell and the gap between two.
    static constexpr float OrderedEffectCellSize = 0.38f;
    static constexpr float OrderedEffectSpacing = 0.09f;
    static constexpr EffectType DefaultShaderEffect = EffectType::None;

    // Template set-up. A template whose sprites do not take the effect materials keeps its own
    // material and only flashes.
    void SetParts(EffectsVisualPointsControl& effectsVisualPointsControl, bool shaderEffectsUnavailable);

    // Each life of the enemy, from its effects' initialisation. Nothing when already live.
    void Initialize(EnemyDamageable& enemyDamageable, EnemyVisualPartsContainer* enemyVisualPartsContainer);
    bool Initialized() const { return initialized_; }

    // An effect starts (or is applied again) and ends.
    void AddEffect(EffectType effectType);
    void RemoveEffect(EffectType effectType);
    void AddEnemyEffect(EffectType effectType) { AddEffect(effectType); }
    void RemoveEnemyEffect(EffectType effectType) { RemoveEffect(effectType); }

    // What is shown: the object of a type, the row in order, the material look in force.
    EffectControlBase* ShownEffect(EffectType effectType) const;
    std::vector<EffectControlBase*> OrderedEffects() const;
    const VisualShaderEffect* ActiveShaderEffect() const { return activeShaderEffect_; }

    // The x of row cell `index` (from 0) of `count` from the row's centre.
    static float OrderedOffset(std::size_t index, std::size_t count);
    static float CalculateOrderedElementsLength(std::size_t count);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ShownEffectEntry {
        EffectType effectType = EffectType::None;
        engine::Ref<EffectControlBase> effect;
    };

    void InitializeShaderEffects(EnemyVisualPartsContainer* enemyVisualPartsContainer);
    void TrySwapShaderEffects(EffectType effectType, bool forceMode);
    // The look of the type, made on its first use; none for a type without a look.
    VisualShaderEffect* FindShaderEffect(EffectType effectType);
    engine::Transform* DefineSpawnPoint(const EffectControlBase& effect) const;
    void ActivateEffectWithCallback(EffectType effectType, EffectControlBase& effect);
    // Forgets the type's object; only that object when one is named.
    EffectControlBase* Forget(EffectType effectType, const EffectControlBase* only = nullptr);
    void UpdateOrderedEffectsPositions();
    void HandleGotProjectileDamageEvent();
    void ToDefaultState();

    engine::Ref<EffectsVisualPointsControl> effectsVisualPointsControl_;
    bool shaderEffectsUnavailable_ = false;
    std::vector<ShownEffectEntry> effectsControlDict_;
    engine::Ref<EnemyEffectsControlService> effectsControlService_;
    std::vector<engine::Ref<EffectControlBase>> orderedEffectsList_;
    std::vector<std::unique_ptr<VisualShaderEffect>> visualShaderEffects_;
    // The parts the looks made later dress.
    engine::Ref<EnemyVisualPartsContainer> shaderParts_;
    VisualShaderEffect* activeShaderEffect_ = nullptr;
    engine::Ref<EnemyDamageable> enemyDamageable_;
    bool hitHandlerRegistered_ = false;
    bool initialized_ = false;
};

} // namespace vexium
