/*
 * Keeps two separate displays of an enemy's status effects: one material look at a time over the
 * sprite parts, and pooled objects recorded by effect type. Initialize opens a life with the
 * default look, AddEffect and RemoveEffect then change both displays, and disabling clears the
 * records so that Initialize can run again. The looks and the hit listener are kept from one life
 * to the next, while the objects come from the effects service. AppendToLocalParent decides who
 * returns an object: this component if it goes with the enemy, its own completion callback if it
 * is left in the world.
 */
#include "enemies/effects/EnemyEffectsControlVisual.h"

#include "core/services/ServicesContainer.h"
#include "enemies/EnemyDamageable.h"
#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/effects/EffectsVisualPointsControl.h"
#include "enemies/effects/EnemyEffectsControlService.h"
#include "enemies/effects/shaders/BlinkOnHitShaderEffect.h"
#include "enemies/effects/shaders/FireShaderEffect.h"
#include "enemies/effects/shaders/FreezingShaderEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

namespace vexium {

// Has to run before the first Initialize, where the flag decides which material the flash is built
// with. Without the points, AddEffect finds no spawn point and the row is not laid out.
void EnemyEffectsControlVisual::SetParts(EffectsVisualPointsControl& effectsVisualPointsControl,
                                         bool shaderEffectsUnavailable) {
    effectsVisualPointsControl_.Reset(&effectsVisualPointsControl);
    shaderEffectsUnavailable_ = shaderEffectsUnavailable;
}

void EnemyEffectsControlVisual::Initialize(EnemyDamageable& enemyDamageable,
                                           EnemyVisualPartsContainer* enemyVisualPartsContainer) {
    // ToDefaultState clears this flag on disable, so a repeat within one life is ignored but the
    // next life gets through.
    if (initialized_) {
        return;
    }
    enemyDamageable_.Reset(&enemyDamageable);
    // Fetched before the looks are set up, because InitializeShaderEffects asks the service for
    // the default material.
    effectsControlService_.Reset(ServicesContainer::GetService<EnemyEffectsControlService>());
    InitializeShaderEffects(enemyVisualPartsContainer);
    // The listener stays on through later lives; adding it again each time would run the handler
    // more than once for a single hit.
    if (!hitHandlerRegistered_) {
        enemyDamageable.OnGotProjectileDamage.AddListener(
            this, &EnemyEffectsControlVisual::HandleGotProjectileDamageEvent);
        hitHandlerRegistered_ = true;
    }
    initialized_ = true;
}

void EnemyEffectsControlVisual::InitializeShaderEffects(
    EnemyVisualPartsContainer* enemyVisualPartsContainer) {
    // The flash is made on the first life and kept for the later ones; the burn and the freeze
    // looks wait for their first effect, as most of a crowd never burns or freezes.
    if (visualShaderEffects_.empty() && enemyVisualPartsContainer != nullptr) {
        shaderParts_.Reset(enemyVisualPartsContainer);
        std::string material;
        // With its own material kept, the enemy's material name is read from the first part alone;
        // with no parts it stays empty.
        if (shaderEffectsUnavailable_) {
            const auto& parts = enemyVisualPartsContainer->VisualParts();
            if (!parts.empty() && parts.front()) {
                material = parts.front()->MaterialName();
            }
        } else if (const EnemyEffectsControlService* const service = effectsControlService_.Get()) {
            material = service->GetShaderEffectMaterial(DefaultShaderEffect);
        }
        auto blink = std::make_unique<BlinkOnHitShaderEffect>();
        blink->SetupVisualEffect(*enemyVisualPartsContainer, *this, std::move(material));
        visualShaderEffects_.push_back(std::move(blink));
    }
    if (shaderEffectsUnavailable_) {
        // Its own material, never swapped: only the flash.
        if (activeShaderEffect_ == nullptr && !visualShaderEffects_.empty()) {
            // The front entry is the flash, since FindShaderEffect stores nothing while the list
            // is empty.
            activeShaderEffect_ = visualShaderEffects_.front().get();
            activeShaderEffect_->ActivateEffect();
        }
        return;
    }
    // Turns the default look on for the first life. If ToDefaultState has already left it on for a
    // later life, this unforced call does nothing.
    TrySwapShaderEffects(DefaultShaderEffect, false);
}

VisualShaderEffect* EnemyEffectsControlVisual::FindShaderEffect(EffectType effectType) {
    // Before the first life there are no looks to find.
    if (shaderEffectsUnavailable_ || visualShaderEffects_.empty()) {
        return nullptr;
    }
    for (const std::unique_ptr<VisualShaderEffect>& effect : visualShaderEffects_) {
        if (effect->AttachedEffectType() == effectType) {
            return effect.get();
        }
    }
    std::unique_ptr<VisualShaderEffect> made;
    switch (effectType) {
    case EffectType::Flaming:
        made = std::make_unique<FireShaderEffect>();
        break;
    case EffectType::Freeze:
        made = std::make_unique<FreezingShaderEffect>();
        break;
    // A null look makes TrySwapShaderEffects return early, so an effect of such a type leaves the
    // current look as it is.
    default:
        return nullptr;
    }
    if (EnemyVisualPartsContainer* const parts = shaderParts_.Get()) {
        const EnemyEffectsControlService* const service = effectsControlService_.Get();
        made->SetupVisualEffect(*parts, *this,
                                service != nullptr ? service->GetShaderEffectMaterial(effectType) : "");
    }
    visualShaderEffects_.push_back(std::move(made));
    // The pointer stays valid as the list grows, because growth moves the unique_ptrs and not the
    // looks they own. activeShaderEffect_ depends on this.
    return visualShaderEffects_.back().get();
}

// Without force, asking for the look already in place leaves it running undisturbed. With force it
// is deactivated and activated again, which resets it.
void EnemyEffectsControlVisual::TrySwapShaderEffects(EffectType effectType, bool forceMode) {
    VisualShaderEffect* const next = FindShaderEffect(effectType);
    if (next == nullptr) {
        return;
    }
    if (activeShaderEffect_ != nullptr) {
        if (activeShaderEffect_ == next && !forceMode) {
            return;
        }
        activeShaderEffect_->DeactivateEffect();
    }
    activeShaderEffect_ = next;
    activeShaderEffect_->ActivateEffect();
}

void EnemyEffectsControlVisual::AddEffect(EffectType effectType) {
    // Runs even if the type already has an object: after a burn, a freeze and a second burn, the
    // fire look comes back while the first flame object stays in use.
    TrySwapShaderEffects(effectType, false);
    EnemyEffectsControlService* const service = effectsControlService_.Get();
    if (ShownEffect(effectType) != nullptr || service == nullptr || !service->ContainsEffect(effectType)) {
        return;
    }
    EffectControlBase* const effect = service->GetEnemyEffect(effectType, nullptr, GetTransform().Position());
    if (effect == nullptr) {
        return;
    }
    // Where the object's own flags put it: with the enemy or left in the world.
    if (engine::Transform* const point = DefineSpawnPoint(*effect)) {
        effect->GetTransform().SetPosition(point->Position());
    }
    EffectsVisualPointsControl* const points = effectsVisualPointsControl_.Get();
    // An object meant for the enemy goes to the world root if there is no effects parent. Its
    // removal still follows the flag and not the parent it got, so RemoveEffect returns it as
    // usual.
    if (effect->AppendToLocalParent() && points != nullptr && points->EffectsParent() != nullptr) {
        effect->GetTransform().SetParent(points->EffectsParent(), true);
    } else {
        effect->GetTransform().SetParent(nullptr, true);
    }
    // Recorded before activation because a control may complete inside ActivateEffect, as
    // FlamingEffectControl does; the callback must find the entry to forget it.
    effectsControlDict_.push_back({effectType, engine::Ref<EffectControlBase>(effect)});
    if (effect->AppliedOrderedEffect()) {
        orderedEffectsList_.emplace_back(effect);
        UpdateOrderedEffectsPositions();
    }
    ActivateEffectWithCallback(effectType, *effect);
}

// A null result makes AddEffect leave the object's position alone. The animated flag is tested
// before the ordered one and so wins here when both are set.
engine::Transform* EnemyEffectsControlVisual::DefineSpawnPoint(const EffectControlBase& effect) const {
    EffectsVisualPointsControl* const points = effectsVisualPointsControl_.Get();
    if (points == nullptr) {
        return nullptr;
    }
    if (effect.AppliedAnimatedEffect()) {
        return points->UnorderedAnimatedEffectCenterPoint();
    }
    if (effect.AppliedOrderedEffect()) {
        return points->OrderedEffectPointCenter();
    }
    return points->UnorderedEffectPoint();
}

void EnemyEffectsControlVisual::ActivateEffectWithCallback(EffectType effectType, EffectControlBase& effect) {
    if (effect.AppendToLocalParent()) {
        // No callback is passed, so the object's end comes from RemoveEffect or ToDefaultState.
        effect.ActivateEffect({});
        return;
    }
    // Left in the world, it plays on after its effect ends (and after the enemy is gone), then
    // goes back to its pool.
    const engine::Ref<EnemyEffectsControlVisual> self(this);
    // The callback can run long after this call, so it holds handles and tests each one by itself.
    // The object still goes back to the service when the enemy's component no longer exists.
    const engine::Ref<EffectControlBase> shown(&effect);
    const engine::Ref<EnemyEffectsControlService> service = effectsControlService_;
    effect.ActivateEffect([self, shown, service, effectType] {
        EffectControlBase* const played = shown.Get();
        if (played == nullptr) {
            return;
        }
        if (EnemyEffectsControlVisual* const visual = self.Get()) {
            // Only this object: a later life's effect of the same type stays.
            visual->Forget(effectType, played);
        }
        if (EnemyEffectsControlService* const effects = service.Get()) {
            effects->RemoveEnemyEffect(*played);
        }
    });
}

void EnemyEffectsControlVisual::RemoveEffect(EffectType effectType) {
    // The look is handled apart from the object, and changes only if the ending type owns it: with
    // a freeze applied over a burn, the end of the burn leaves the ice look showing.
    if (activeShaderEffect_ != nullptr && !shaderEffectsUnavailable_ &&
        activeShaderEffect_->AttachedEffectType() == effectType) {
        TrySwapShaderEffects(DefaultShaderEffect, false);
    }
    const EnemyEffectsControlService* const service = effectsControlService_.Get();
    if (ShownEffect(effectType) == nullptr || service == nullptr || !service->ContainsEffect(effectType)) {
        return;
    }
    // Forgotten at once, so the type can be added again while a world object is still playing.
    // Such an object is not deactivated here; its callback returns it.
    EffectControlBase* const effect = Forget(effectType);
    if (effect != nullptr && effect->AppendToLocalParent()) {
        effect->DeactivateEffect();
        effectsControlService_->RemoveEnemyEffect(*effect);
    }
}

EffectControlBase* EnemyEffectsControlVisual::Forget(EffectType effectType, const EffectControlBase* only) {
    const auto stored = std::find_if(effectsControlDict_.begin(), effectsControlDict_.end(),
                                     [effectType, only](const ShownEffectEntry& entry) {
                                         return entry.effectType == effectType &&
                                                (only == nullptr || entry.effect.Get() == only);
                                     });
    if (stored == effectsControlDict_.end()) {
        return nullptr;
    }
    // Read before the erase, which invalidates the iterator.
    EffectControlBase* const effect = stored->effect.Get();
    effectsControlDict_.erase(stored);
    const auto inRow =
        std::find_if(orderedEffectsList_.begin(), orderedEffectsList_.end(),
                     [effect](const engine::Ref<EffectControlBase>& r) { return r.Get() == effect; });
    // A dead handle also reads as null, so without the null test an unrelated dead entry in the
    // row could be taken for this object.
    if (effect != nullptr && inRow != orderedEffectsList_.end()) {
        orderedEffectsList_.erase(inRow);
        UpdateOrderedEffectsPositions();
    }
    return effect;
}

EffectControlBase* EnemyEffectsControlVisual::ShownEffect(EffectType effectType) const {
    for (const ShownEffectEntry& entry : effectsControlDict_) {
        if (entry.effectType == effectType) {
            return entry.effect.Get();
        }
    }
    return nullptr;
}

std::vector<EffectControlBase*> EnemyEffectsControlVisual::OrderedEffects() const {
    std::vector<EffectControlBase*> row;
    for (const engine::Ref<EffectControlBase>& effect : orderedEffectsList_) {
        if (EffectControlBase* const e = effect.Get()) {
            row.push_back(e);
        }
    }
    return row;
}

float EnemyEffectsControlVisual::CalculateOrderedElementsLength(std::size_t count) {
    // With no cells the formula below would count minus one gap and give -0.09.
    if (count == 0) {
        return 0.0f;
    }
    const auto n = static_cast<float>(count);
    return n * OrderedEffectCellSize + (n - 1.0f) * OrderedEffectSpacing;
}

// Starts at the row's left edge, moves in half a cell, then steps by a cell and a gap. For 3 cells
// the length is 3 * 0.38 + 2 * 0.09 = 1.32, so the offsets are -0.47, 0 and 0.47.
float EnemyEffectsControlVisual::OrderedOffset(std::size_t index, std::size_t count) {
    return -CalculateOrderedElementsLength(count) / 2.0f + OrderedEffectCellSize / 2.0f +
           static_cast<float>(index) * (OrderedEffectCellSize + OrderedEffectSpacing);
}

void EnemyEffectsControlVisual::UpdateOrderedEffectsPositions() {
    EffectsVisualPointsControl* const points = effectsVisualPointsControl_.Get();
    const engine::Transform* const center = points != nullptr ? points->OrderedEffectPointCenter() : nullptr;
    if (center == nullptr) {
        return;
    }
    const engine::Vector3 c = center->Position();
    // Dead handles are left out, so the live objects close up and centre on their own count.
    const std::vector<EffectControlBase*> row = OrderedEffects();
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i]->GetTransform().SetPosition({c.x + OrderedOffset(i, row.size()), c.y, c.z});
    }
}

void EnemyEffectsControlVisual::HandleGotProjectileDamageEvent() {
    // The listener remains between lives, so a hit reported while this component is disabled must
    // be ignored here.
    if (IsActiveAndEnabled() && activeShaderEffect_ != nullptr) {
        activeShaderEffect_->HandleGotProjectileDamage();
    }
}

void EnemyEffectsControlVisual::OnDisable() {
    ToDefaultState();
}

void EnemyEffectsControlVisual::ToDefaultState() {
    initialized_ = false;
    // Objects left in the world finish on their own; those with the enemy go back now.
    std::vector<ShownEffectEntry> shown = std::move(effectsControlDict_);
    // The entries now live in the local list, so a Forget call made during the loop cannot alter
    // what is being walked. A late callback from a world object finds no entry of its own either.
    effectsControlDict_.clear();
    orderedEffectsList_.clear();
    EnemyEffectsControlService* const service = effectsControlService_.Get();
    for (const ShownEffectEntry& entry : shown) {
        EffectControlBase* const effect = entry.effect.Get();
        if (effect != nullptr && effect->AppendToLocalParent() && service != nullptr) {
            effect->DeactivateEffect();
            service->RemoveEnemyEffect(*effect);
        }
    }
    if (!shaderEffectsUnavailable_) {
        // Forced, because the default look may already be active in the middle of a flash; the
        // restart stops the blink and sets the intensity to 0.
        TrySwapShaderEffects(DefaultShaderEffect, true);
    } else if (activeShaderEffect_ != nullptr) {
        activeShaderEffect_->DeactivateEffect();
        activeShaderEffect_->ActivateEffect();
    }
}

void EnemyEffectsControlVisual::OnDestroy() {
    if (EnemyDamageable* const damageable = enemyDamageable_.Get();
        damageable != nullptr && hitHandlerRegistered_) {
        // The listener is bound to this component, which is about to go, while the damageable may
        // live on.
        damageable->OnGotProjectileDamage.RemoveListener(
            this, &EnemyEffectsControlVisual::HandleGotProjectileDamageEvent);
    }
    // Covers the inactive looks too, since they stay in the list after a swap.
    for (const std::unique_ptr<VisualShaderEffect>& effect : visualShaderEffects_) {
        effect->DeactivateEffect();
    }
}

} // namespace vexium
