#pragma once

#include "enemies/EffectType.h"
#include "enemies/effects/EffectInfluenceListeners.h"
#include "enemies/effects/EffectInfluenceType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <utility>
#include <vector>

namespace vexium {

class EnemyDamageable;
class EnemyEffectsControlVisual;
class EnemyVisualPartsContainer;

// One effect in force: its strength as its sender gave it and the seconds it has left.
struct ActiveEffectCell {
    float value = 0.0f;
    float timeRemain = 0.0f;
};

// The status effects on one enemy. Powers send effects with AddEffect; each starts at the next
// update, is counted down in game time and ends when its time is out. The control changes nothing
// on the enemy itself: the enemy's parts subscribe to the influences that concern them and are told
// when an effect of that influence starts (again) and when it ends, with the effect's value and
// type. An effect sent again while in force refreshes it (its value and time are those of the last
// sending, and its subscribers hear a second start and, later, one end); effects of different types
// stack, also when they share an influence.
class EnemyEffectsControl : public engine::Component {
public:
    // Template set-up: the looks of the effects; may be absent.
    void SetEffectsControlVisual(EnemyEffectsControlVisual* effectsControlVisual);

    // Makes the control live for a new life of its enemy (and its looks); the damage intake calls it first
    // thing in its own initialisation, before any part subscribes. Nothing when already live.
    void Initialize(EnemyDamageable& enemyDamageable, EnemyVisualPartsContainer* enemyVisualPartsContainer);
    bool Initialized() const { return initialized_; }

    // Subscribing needs a live control (the enemy's initialisation order sees to it); a control that
    // is not live logs the mistake and keeps nothing. Unsubscribing from a control that is no longer
    // live does nothing: its own disabling cleared it.
    // The operation hears (contains, value, effectType): contains is true when an effect of the
    // influence starts or is applied again, false when it ends; the type tells the subscriber which of
    // the effects that share the influence it is, so that an end takes back what that effect's start
    // did.
    template <class Owner, class Base>
    void SubscribeAction(EffectInfluenceType type, Owner* owner,
                         void (Base::*operation)(bool, float, EffectType)) {
        if (!initialized_) {
            LogEarlySubscription();
            return;
        }
        influenceListeners_.Add(type, *owner, operation);
    }
    template <class Owner, class Base>
    void UnsubscribeAction(EffectInfluenceType type, Owner* owner,
                           void (Base::*operation)(bool, float, EffectType)) {
        if (initialized_) {
            influenceListeners_.Remove(type, *owner, operation);
        }
    }

    // Queues an effect for the next update; dropped while the control is not live.
    void AddEffect(EffectType effectType, float value, float duration);

    // The effect of a type in force, or nothing.
    const ActiveEffectCell* ActiveEffect(EffectType effectType) const;
    std::size_t ActiveEffectCount() const { return activeEffects_.size(); }

protected:
    void OnDisable() override;

private:
    // Every run: time, then the effects whose time ran out end, then the queued ones start.
    void UpdateEffects();
    void RemoveEffect(EffectType effectType);
    void SendEffectInfluence(EffectType effectType, bool contains, float value);
    void LogEarlySubscription() const;
    engine::Routine EffectsCooldownRoutine();
    // Not live: the routine stops and everything stored, queued and subscribed is dropped.
    void ToDefaultState();

    engine::Ref<EnemyEffectsControlVisual> effectsControlVisual_;
    engine::Ref<EnemyVisualPartsContainer> effectsControlVisualParts_;
    EffectInfluenceListeners influenceListeners_;
    // Few effects are ever in force at once: a list searched by type beats a map.
    std::vector<std::pair<EffectType, ActiveEffectCell>> activeEffects_;
    std::vector<std::pair<EffectType, ActiveEffectCell>> effectsToAdd_;
    std::vector<EffectType> effectsToRemove_;
    std::vector<EffectType> removing_;
    engine::RoutineHandle effectsCooldownRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
