/*
 * Carries a charge through its stages: StartAttack begins the arrow's wind-up, PreparationComplete
 * turns the arrow's final direction into a dash, and Finish ends the attack and reports back. The
 * completion callback travels through every stage, and attackActivated_ stays set meanwhile to
 * refuse a second start. The two subclasses at the end only choose which stats are used.
 */
#include "enemies/bosses/BazookaDashAttack.h"

#include "enemies/bosses/BazookaBodyAnimator.h"
#include "enemies/bosses/BazookaChargePreparationAnimator.h"
#include "enemies/bosses/BazookaStatsSo.h"
#include "enemies/bosses/ChargeAttackProcessControl.h"

#include <utility>

namespace vexium {

void BazookaDashAttack::SetParts(BazookaChargePreparationAnimator& bazookaChargePreparationAnimator,
                                 ChargeAttackProcessControl& chargeAttackProcessControl) {
    bazookaChargePreparationAnimator_ = bazookaChargePreparationAnimator;
    chargeAttackProcessControl_ = chargeAttackProcessControl;
}

void BazookaDashAttack::Initialize(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                                   BazookaBodyAnimator& bodyAnimator) {
    // Null stats do not count as initialisation, so CanStartAttack keeps refusing until real ones
    // arrive; the code after it can dereference bazookaStats_ without a test.
    if (initialized_ || bazookaStats == nullptr) {
        return;
    }
    bazookaStats_ = std::move(bazookaStats);
    bazookaBodyAnimator_ = bodyAnimator;
    initialized_ = true;
}

bool BazookaDashAttack::CanStartAttack(UniqueAttackType uniqueAttackType) {
    return initialized_ && !attackActivated_ && uniqueAttackType == GetAttackType();
}

float BazookaDashAttack::GetOverrideDamage() const {
    return initialized_ ? AttackDamage(*bazookaStats_) : 0.0f;
}

void BazookaDashAttack::StartAttack(UniqueAttackType uniqueAttackType,
                                    std::function<void()> completeCallback) {
    // A refused start does not call completeCallback, so a caller that waits for it has to ask
    // CanStartAttack first, as TryActivateAttack does.
    if (!CanStartAttack(uniqueAttackType)) {
        return;
    }
    BazookaChargePreparationAnimator* const arrow = bazookaChargePreparationAnimator_.Get();
    if (arrow == nullptr) {
        return;
    }
    attackActivated_ = true;
    if (BazookaBodyAnimator* const body = bazookaBodyAnimator_.Get()) {
        body->AnimateChargePreparation();
    }
    // Wind-up and dash outlast this call, so their callbacks hold a Ref and do nothing once the
    // attack object is gone. Both lambdas copy completeCallback because either one may be the one
    // to end the attack.
    const engine::Ref<BazookaDashAttack> self(this);
    arrow->AnimatePreparation(
        bazookaStats_, bazookaStats_->ChargePreparationTime(),
        [self, completeCallback](engine::Vector2 moveDir) {
            if (BazookaDashAttack* const live = self.Get()) {
                live->PreparationComplete(moveDir, completeCallback);
            }
        },
        [self, completeCallback] {
            // The wind-up could not end in a dash: the attack is over, so the Bazooka walks on.
            if (BazookaDashAttack* const live = self.Get()) {
                live->Finish(completeCallback);
            }
        });
}

void BazookaDashAttack::PreparationComplete(engine::Vector2 moveDir, std::function<void()> completeCallback) {
    if (BazookaChargePreparationAnimator* const arrow = bazookaChargePreparationAnimator_.Get()) {
        // Hides the arrow and flattens it before the dash, which needs only the direction already
        // passed in moveDir.
        arrow->ResetArrow();
    }
    ChargeAttackProcessControl* const dash = chargeAttackProcessControl_.Get();
    if (dash == nullptr) {
        // With no dash to run, the attack ends here; otherwise the attack control would wait for a
        // completion that never comes.
        Finish(completeCallback);
        return;
    }
    const engine::Ref<BazookaDashAttack> self(this);
    // From here the dash decides when the attack ends: its callback leads to Finish. The speed is
    // the same for both charges, while the touch count comes from the subclass.
    dash->ActivateCharge(engine::Vector3{moveDir.x, moveDir.y, 0.0f}, bazookaBodyAnimator_.Get(),
                         bazookaStats_->ChargeMovementSpeed(), WallTouchCount(*bazookaStats_),
                         [self, completeCallback] {
                             if (BazookaDashAttack* const live = self.Get()) {
                                 live->Finish(completeCallback);
                             }
                         });
}

// Common end for a completed dash, a broken wind-up and a missing dash part. The flag is cleared
// and the dash reset before the callback, so the attack control hears of the end when this attack
// can already be started again.
void BazookaDashAttack::Finish(const std::function<void()>& completeCallback) {
    attackActivated_ = false;
    if (ChargeAttackProcessControl* const dash = chargeAttackProcessControl_.Get()) {
        dash->ToDefaultState();
    }
    if (completeCallback) {
        completeCallback();
    }
}

// Read once, when the wind-up is over, and handed to the dash as a plain number.
int BazookaChargeAttack::WallTouchCount(const BazookaStatsSo& stats) const {
    return stats.ChargeWallsTouchCount();
}

// Reaches the Bazooka through GetOverrideDamage, where TryActivateAttack cuts it to a whole
// number: 10.5 would count as 10.
float BazookaChargeAttack::AttackDamage(const BazookaStatsSo& stats) const {
    return stats.ChargeAttackDamage();
}

int BazookaFastChargeAttack::WallTouchCount(const BazookaStatsSo& stats) const {
    return stats.FastChargeWallsTouchCount();
}

float BazookaFastChargeAttack::AttackDamage(const BazookaStatsSo& stats) const {
    return stats.FastChargeAttackDamage();
}

} // namespace vexium
