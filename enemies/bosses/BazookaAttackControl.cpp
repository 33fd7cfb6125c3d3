/*
 * Polls for an attack to start and lets one run at a time. InitializeAttackControl stores the
 * parts and starts the loop; each pass waits the check delay and then, unless attackProcessActive_
 * is set, calls TryActivateAttack. The started attack gets a callback that leads to
 * AttackFinished, which clears that flag and gives the Bazooka its ordinary contact damage back.
 * Disabling stops the loop and clears both state flags, so the next OnEnable can start it afresh.
 */
#include "enemies/bosses/BazookaAttackControl.h"

#include "core/services/ServicesContainer.h"
#include "enemies/bosses/AttackRangeService.h"
#include "enemies/bosses/BazookaBodyAnimator.h"
#include "enemies/bosses/BazookaDamageable.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/UniqueAttacksControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "hero/HeroController.h"

#include <utility>

namespace vexium {

void BazookaAttackControl::InitializeAttackControl(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                                                   UniqueAttacksControl& uniqueAttacksControl,
                                                   BazookaDamageable& bazookaDamageable,
                                                   BazookaBodyAnimator& bazookaBodyAnimator) {
    // Calls after the first end here: the attacks keep the stats they were given, and restarting
    // the loop on a later life is left to OnEnable.
    if (initialized_) {
        return;
    }
    bazookaStats_ = std::move(bazookaStats);
    uniqueAttacksControl_ = uniqueAttacksControl;
    bazookaDamageable_ = bazookaDamageable;
    bazookaBodyAnimator_ = bazookaBodyAnimator;
    attackRangeService_ = ServicesContainer::GetService<AttackRangeService>();
    // The member is passed on, because the parameter was moved from above and is empty by now.
    // Entries whose attack is gone are skipped.
    for (const engine::Ref<BazookaUniqueAttackBase>& attack : bazookaAttacksControls_.Values()) {
        if (BazookaUniqueAttackBase* const live = attack.Get()) {
            live->Initialize(bazookaStats_, bazookaBodyAnimator);
        }
    }
    initialized_ = true;
    EnableAttacksControl();
}

// Before the first InitializeAttackControl there is nothing to run, so an early enable does
// nothing and that call starts the checks itself.
void BazookaAttackControl::OnEnable() {
    if (initialized_) {
        EnableAttacksControl();
    }
}

void BazookaAttackControl::EnableAttacksControl() {
    // Both OnEnable and InitializeAttackControl lead here; this guard keeps a second call from
    // restarting the wait or clearing attackProcessActive_ under a running attack.
    if (isActiveAttackControl_) {
        return;
    }
    StopRoutine(checkAttacksRoutine_);
    checkAttacksRoutine_ = {};
    attackProcessActive_ = false;
    // Must be set before the routine starts, since CheckAttacksRoutine tests it ahead of its first
    // wait and would otherwise end at once.
    isActiveAttackControl_ = true;
    if (UniqueAttacksControl* const uniqueAttacks = uniqueAttacksControl_.Get()) {
        uniqueAttacks->EnableUniqueAttacks();
    }
    checkAttacksRoutine_ = StartRoutine(CheckAttacksRoutine());
}

engine::Routine BazookaAttackControl::CheckAttacksRoutine() {
    while (isActiveAttackControl_) {
        // The wait comes first, so no attack starts right on enabling. The loop goes on ticking
        // during an attack: with a delay of 0.3, an attack that ends 0.1 seconds after a tick is
        // followed by a new try about 0.2 seconds later.
        co_await engine::WaitForSeconds(AttackCheckDelay());
        if (!attackProcessActive_) {
            TryActivateAttack();
        }
    }
}

float BazookaAttackControl::AttackCheckDelay() const {
    return bazookaAttackSettings_ != nullptr ? bazookaAttackSettings_->AttackCheckDelay()
                                             : BazookaAttackSettingsSo{}.AttackCheckDelay();
}

void BazookaAttackControl::TryActivateAttack() {
    UniqueAttacksControl* const uniqueAttacks = uniqueAttacksControl_.Get();
    const RunContext* const run = run_.get();
    const HeroController* const hero = run != nullptr ? run->hero.Get() : nullptr;
    if (uniqueAttacks == nullptr || hero == nullptr) {
        return;
    }
    const float distance =
        engine::Vector2::Distance(GetTransform().Position().XY(), hero->GetTransform().Position().XY());
    const UniqueAttackType type =
        uniqueAttacks->GetRandomReadyAttack(AttackRangeService::DistanceToAttackRange(distance));
    if (type == UniqueAttackType::None) {
        return;
    }
    // Find gives null for a type without an entry, and an entry's own reference may be empty too;
    // both end as a null attack.
    const engine::Ref<BazookaUniqueAttackBase>* const entry = bazookaAttacksControls_.Find(type);
    BazookaUniqueAttackBase* const attack = entry != nullptr ? entry->Get() : nullptr;
    if (attack == nullptr) {
        // A ready attack with no part to run it: a template fault; it is never started.
        return;
    }
    if (!attack->CanStartAttack(type)) {
        return;
    }
    // Set before attack->StartAttack, so that a completion arriving within that call is not
    // overwritten by a late true.
    attackProcessActive_ = true;
    uniqueAttacks->StartAttack(type);
    if (BazookaDamageable* const damageable = bazookaDamageable_.Get()) {
        damageable->ChangeAttackState(true);
        if (attack->OverrideTouchDamage()) {
            damageable->SetContactDamage(static_cast<int>(attack->GetOverrideDamage()));
        }
    }
    // The callback can come long after this call, so it holds a Ref and looks the control up again
    // instead of keeping a raw pointer.
    const engine::Ref<BazookaAttackControl> self(this);
    attack->StartAttack(type, [self, type] {
        if (BazookaAttackControl* const live = self.Get()) {
            live->AttackFinished(type);
        }
    });
}

// Undoes what TryActivateAttack set up. The contact damage is reset whether or not the attack lent
// its own, so nothing has to remember which it was.
void BazookaAttackControl::AttackFinished(UniqueAttackType uniqueAttackType) {
    attackProcessActive_ = false;
    if (UniqueAttacksControl* const uniqueAttacks = uniqueAttacksControl_.Get()) {
        uniqueAttacks->FinishAttack(uniqueAttackType);
    }
    if (BazookaDamageable* const damageable = bazookaDamageable_.Get()) {
        damageable->ChangeAttackState(false);
        // This life's own contact damage, raised by the location as at the start of the life.
        damageable->ResetContactDamage();
    }
}

void BazookaAttackControl::ToDefaultState() {
    StopRoutine(checkAttacksRoutine_);
    checkAttacksRoutine_ = {};
    attackProcessActive_ = false;
    // Without this, EnableAttacksControl would return early on the next OnEnable and the Bazooka
    // would never attack again.
    isActiveAttackControl_ = false;
}

} // namespace vexium
