/*
 * Tracks which of a boss's attacks are cooling down, ready or running. After the initialisation,
 * EnableUniqueAttacks draws the cooldowns and starts a routine that moves each type into the ready
 * set when its time is up. GetRandomReadyAttack only picks from that set; StartAttack marks the
 * pick as running, which holds the counting, and FinishAttack clears the mark and draws a new
 * cooldown. Disabling the component drops all of this except the initialisation, so the count-down
 * has to be enabled again afterwards.
 */
#include "enemies/bosses/UniqueAttacksControl.h"

#include "core/utilities/DebugExtensions.h"
#include "engine/core/World.h"

#include <limits>
#include <vector>

namespace vexium {

void UniqueAttacksControl::InitializeUniqueAttacks(
    std::shared_ptr<const UniqueAttacksContainerSo> uniqueAttackStats) {
    if (initialized_) {
        return;
    }
    // A null container also uses up the one initialisation, which is why the other methods test
    // the pointer as well as the flag.
    uniqueAttacksContainer_ = std::move(uniqueAttackStats);
    initialized_ = true;
}

float UniqueAttacksControl::AttacksCheckDelay() const {
    return uniqueAttacksSettings_ ? uniqueAttacksSettings_->AttacksCheckDelay()
                                  : UniqueAttacksSettingsSo{}.AttacksCheckDelay();
}

float UniqueAttacksControl::GetAttackRandomCooldown(UniqueAttackType uniqueAttackType) {
    if (!uniqueAttacksContainer_ || !uniqueAttacksContainer_->ContainsKey(uniqueAttackType)) {
        // Taking ticks off infinity leaves infinity, so such a type never reaches the ready set.
        return std::numeric_limits<float>::infinity();
    }
    return (*uniqueAttacksContainer_)[uniqueAttackType].GetCooldown(GetWorld().Rng());
}

void UniqueAttacksControl::EnableUniqueAttacks() {
    if (!initialized_ || uniqueAttacksEnabled_) {
        return;
    }
    // Clears what an earlier StartAttack may have left: a running mark set before enabling would
    // otherwise hold the count-down.
    ToDefaultState();
    if (uniqueAttacksContainer_) {
        for (const UniqueAttacksContainerSo::Stats& stats :
             uniqueAttacksContainer_->UniqueAttackStats().Values()) {
            if (stats) {
                cooldownAttacksDict_.insert_or_assign(stats->uniqueAttackType,
                                                      GetAttackRandomCooldown(stats->uniqueAttackType));
            }
        }
    }
    uniqueAttacksEnabled_ = true;
    uniqueAttackCountRoutine_ = StartRoutine(UniqueAttackCountRoutine());
}

engine::Routine UniqueAttacksControl::UniqueAttackCountRoutine() {
    while (true) {
        // Read anew each round and used for both the wait and the subtraction, so the two agree
        // within a tick.
        const float delay = AttacksCheckDelay();
        co_await engine::WaitForSeconds(delay);
        // The mark is looked at only when the wait ends. A tick that ends during an attack counts
        // nothing; one in which the attack finished counts in full, even against the fresh
        // cooldown.
        if (activeAttack_ != UniqueAttackType::None) {
            // The other attacks wait while one runs.
            continue;
        }
        // A copy, so the pass may write the map.
        const std::map<UniqueAttackType, float> cooldowns = cooldownAttacksDict_;
        for (const auto& [type, cooldown] : cooldowns) {
            if (readyAttacks_.contains(type)) {
                continue;
            }
            // Single precision on purpose: five ticks of 0.2 leave a sliver of a 1 s cooldown.
            const float remaining = cooldown - delay;
            cooldownAttacksDict_[type] = remaining;
            // Readiness comes in whole ticks: with a delay of 0.2, a cooldown of 0.5 goes 0.3,
            // 0.1, -0.1 and is ready after 0.6 seconds.
            if (remaining <= 0.0f) {
                readyAttacks_.insert(type);
            }
        }
    }
}

UniqueAttackType UniqueAttacksControl::GetRandomReadyAttack(AttackRangeType attackRangeType) {
    if (!initialized_ || !uniqueAttacksContainer_) {
        return UniqueAttackType::None;
    }
    std::vector<UniqueAttackType> candidates;
    for (const UniqueAttackType type : readyAttacks_) {
        // The container's own types are all it counts down; a type it does not hold is never offered.
        if (uniqueAttacksContainer_->ContainsKey(type) &&
            (*uniqueAttacksContainer_)[type].RangeType() == attackRangeType) {
            candidates.push_back(type);
        }
    }
    if (candidates.empty()) {
        return UniqueAttackType::None;
    }
    // The index relies on the integer Range leaving out its upper bound: three candidates give 0,
    // 1 or 2.
    return candidates[static_cast<std::size_t>(
        GetWorld().Rng().Range(0, static_cast<int>(candidates.size())))];
}

void UniqueAttacksControl::StartAttack(UniqueAttackType uniqueAttackType) {
    if (uniqueAttackType == UniqueAttackType::None) {
        DebugExtensions::DebugMessage("Try to start unexpected attack type!",
                                      DebugExtensions::MessageType::Warning);
        return;
    }
    // The type stays in the ready set while it runs and leaves it only in FinishAttack. Readiness
    // is not checked here.
    activeAttack_ = uniqueAttackType;
}

void UniqueAttacksControl::FinishAttack(UniqueAttackType uniqueAttackType) {
    // A report for an attack that is not the running one must not end the running one or restart a
    // cooldown.
    if (uniqueAttackType != activeAttack_ || uniqueAttackType == UniqueAttackType::None) {
        return;
    }
    activeAttack_ = UniqueAttackType::None;
    readyAttacks_.erase(uniqueAttackType);
    cooldownAttacksDict_.insert_or_assign(uniqueAttackType, GetAttackRandomCooldown(uniqueAttackType));
}

// A ready attack still has an entry, at zero or below; after ToDefaultState no type has one.
std::optional<float> UniqueAttacksControl::RemainingCooldown(UniqueAttackType uniqueAttackType) const {
    const auto found = cooldownAttacksDict_.find(uniqueAttackType);
    if (found == cooldownAttacksDict_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void UniqueAttacksControl::ToDefaultState() {
    StopRoutine(uniqueAttackCountRoutine_);
    uniqueAttackCountRoutine_ = {};
    uniqueAttacksEnabled_ = false;
    activeAttack_ = UniqueAttackType::None;
    cooldownAttacksDict_.clear();
    readyAttacks_.clear();
}

void UniqueAttacksControl::OnDisable() {
    ToDefaultState();
}

} // namespace vexium
