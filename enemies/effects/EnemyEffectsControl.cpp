/*
 * Keeps one enemy's status effects as a queue of arrivals and a list in force, and tells the
 * visual and the subscribers of starts and ends. AddEffect only queues and wakes the routine,
 * which calls UpdateEffects once a frame until both lists are empty. Subscribers may call back
 * into the control while being told, so the loops work on copies and on a count taken beforehand,
 * and check initialized_ after each telling.
 */
#include "enemies/effects/EnemyEffectsControl.h"

#include "enemies/EnemyVisualPartsContainer.h"
#include "enemies/effects/EnemyEffectsControlVisual.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"

#include <algorithm>

namespace vexium {

void EnemyEffectsControl::SetEffectsControlVisual(EnemyEffectsControlVisual* effectsControlVisual) {
    effectsControlVisual_.Reset(effectsControlVisual);
}

void EnemyEffectsControl::Initialize(EnemyDamageable& enemyDamageable,
                                     EnemyVisualPartsContainer* enemyVisualPartsContainer) {
    // A second call in the same life must not clear the parts already subscribed.
    if (initialized_) {
        return;
    }
    influenceListeners_.Clear();
    effectsControlVisualParts_.Reset(enemyVisualPartsContainer);
    if (EnemyEffectsControlVisual* const visual = effectsControlVisual_.Get()) {
        visual->Initialize(enemyDamageable, enemyVisualPartsContainer);
    }
    initialized_ = true;
    StopRoutine(effectsCooldownRoutine_);
    effectsCooldownRoutine_ = {};
}

void EnemyEffectsControl::LogEarlySubscription() const {
    engine::Log::Error("EnemyEffectsControl: a part of " + GetGameObject().Name() +
                       " subscribed before the effects were live; it will hear nothing");
}

void EnemyEffectsControl::AddEffect(EffectType effectType, float value, float duration) {
    if (!initialized_) {
        return;
    }
    effectsToAdd_.emplace_back(effectType, ActiveEffectCell{value, duration});
    // One countdown at a time: two routines would take off each frame's time twice.
    if (!IsRoutineRunning(effectsCooldownRoutine_)) {
        effectsCooldownRoutine_ = StartRoutine(EffectsCooldownRoutine());
    }
}

// The pointer leads into the list and holds only until that list next changes.
const ActiveEffectCell* EnemyEffectsControl::ActiveEffect(EffectType effectType) const {
    const auto found = std::find_if(activeEffects_.begin(), activeEffects_.end(),
                                    [effectType](const auto& entry) { return entry.first == effectType; });
    return found != activeEffects_.end() ? &found->second : nullptr;
}

// Runs every frame while effects are in force or on their way, and rests otherwise: a crowd of
// enemies without effects costs nothing. It takes its first update in this frame's routine pass
// (or the next frame's, when that pass is over), as a routine that ran every frame would.
engine::Routine EnemyEffectsControl::EffectsCooldownRoutine() {
    co_await engine::WaitForSeconds(0.0);
    while (initialized_ && (!activeEffects_.empty() || !effectsToAdd_.empty())) {
        UpdateEffects();
        if (activeEffects_.empty() && effectsToAdd_.empty()) {
            break;
        }
        co_await engine::NextFrame();
    }
}

// Time is taken off before arrivals are stored, so a new effect loses nothing in its first update.
// With 0.5 s sent and frames of 0.2 s it stands at 0.5, 0.3, 0.1, then about -0.1, and ends there.
// A duration of 0 still gives a start, and an end one update later.
void EnemyEffectsControl::UpdateEffects() {
    const float frameTime = GetWorld().Time().DeltaTime();
    for (auto& [type, cell] : activeEffects_) {
        cell.timeRemain -= frameTime;
        if (cell.timeRemain <= 0.0f) {
            effectsToRemove_.push_back(type);
        }
    }
    // A subscriber may send effects while it hears an end; those wait for the next update.
    removing_.assign(effectsToRemove_.begin(), effectsToRemove_.end());
    // The loop walks removing_ because a subscriber may disable the control meanwhile, and
    // ToDefaultState clears effectsToRemove_ but leaves removing_ alone.
    effectsToRemove_.clear();
    for (const EffectType type : removing_) {
        RemoveEffect(type);
        if (!initialized_) {
            return;
        }
    }
    // Effects that the subscribers send meanwhile join the end of the queue and wait for the next
    // update.
    const std::size_t arrived = effectsToAdd_.size();
    // The count is taken after the ends were told, so an effect sent by a subscriber hearing an
    // end starts in this update; one sent during this loop lies past the count.
    for (std::size_t i = 0; i < arrived; ++i) {
        // Copied out, since a subscriber's AddEffect can make the vector move its elements.
        const EffectType type = effectsToAdd_[i].first;
        const ActiveEffectCell cell = effectsToAdd_[i].second;
        const auto stored = std::find_if(activeEffects_.begin(), activeEffects_.end(),
                                         [type](const auto& entry) { return entry.first == type; });
        // A resend replaces and does not add up: 3 s left and 2 s sent makes 2 s.
        if (stored != activeEffects_.end()) {
            stored->second = cell;
        } else {
            activeEffects_.emplace_back(type, cell);
        }
        if (EnemyEffectsControlVisual* const visual = effectsControlVisual_.Get()) {
            visual->AddEffect(type);
        }
        SendEffectInfluence(type, true, cell.value);
        // Disabling has already emptied the queue, and the erase below would run past its end.
        if (!initialized_) {
            return;
        }
    }
    effectsToAdd_.erase(effectsToAdd_.begin(), effectsToAdd_.begin() + static_cast<std::ptrdiff_t>(arrived));
}

void EnemyEffectsControl::RemoveEffect(EffectType effectType) {
    const auto stored = std::find_if(activeEffects_.begin(), activeEffects_.end(),
                                     [effectType](const auto& entry) { return entry.first == effectType; });
    if (stored == activeEffects_.end()) {
        return;
    }
    // Copied before the erase, since the end is told with the last stored value.
    const ActiveEffectCell cell = stored->second;
    activeEffects_.erase(stored);
    if (EnemyEffectsControlVisual* const visual = effectsControlVisual_.Get()) {
        visual->RemoveEffect(effectType);
    }
    SendEffectInfluence(effectType, false, cell.value);
}

void EnemyEffectsControl::SendEffectInfluence(EffectType effectType, bool contains, float value) {
    const EffectInfluenceType influence = EffectTypeToEffectInfluenceType(effectType);
    influenceListeners_.Send(influence, contains, value, effectType);
}

void EnemyEffectsControl::OnDisable() {
    ToDefaultState();
}

// No end is sent from here, so subscribers cannot count on one to take back a start.
void EnemyEffectsControl::ToDefaultState() {
    initialized_ = false;
    StopRoutine(effectsCooldownRoutine_);
    effectsCooldownRoutine_ = {};
    influenceListeners_.Clear();
    activeEffects_.clear();
    effectsToAdd_.clear();
    effectsToRemove_.clear();
}

} // namespace vexium
