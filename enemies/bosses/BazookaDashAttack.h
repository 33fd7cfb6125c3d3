#pragma once

#include "enemies/bosses/BazookaUniqueAttackBase.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

#include <functional>
#include <memory>

namespace vexium {

class BazookaChargePreparationAnimator;
class ChargeAttackProcessControl;

// What both of the Bazooka's charges do: wind up with the aiming arrow for the stats' preparation
// time, then dash where the arrow points until the charge's number of wall touches is made. The two
// differ only in that number and in the contact damage they lend the Bazooka.
class BazookaDashAttack : public BazookaUniqueAttackBase {
public:
    void SetParts(BazookaChargePreparationAnimator& bazookaChargePreparationAnimator,
                  ChargeAttackProcessControl& chargeAttackProcessControl);

    void Initialize(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                    BazookaBodyAnimator& bodyAnimator) override;
    // Initialised, not running, and asked for its own type.
    bool CanStartAttack(UniqueAttackType uniqueAttackType) override;
    void StartAttack(UniqueAttackType uniqueAttackType, std::function<void()> completeCallback) override;
    void ForceBreakAttack() override { attackActivated_ = false; }
    float GetOverrideDamage() const override;

    bool AttackActivated() const { return attackActivated_; }

protected:
    // A switched-off Bazooka starts its next life with no charge running.
    void OnDisable() override { attackActivated_ = false; }

    // The touches that end the dash, and the contact damage while the charge runs.
    virtual int WallTouchCount(const BazookaStatsSo& stats) const = 0;
    virtual float AttackDamage(const BazookaStatsSo& stats) const = 0;

private:
    void PreparationComplete(engine::Vector2 moveDir, std::function<void()> completeCallback);
    void Finish(const std::function<void()>& completeCallback);

    engine::Ref<BazookaChargePreparationAnimator> bazookaChargePreparationAnimator_;
    engine::Ref<ChargeAttackProcessControl> chargeAttackProcessControl_;
    std::shared_ptr<const BazookaStatsSo> bazookaStats_;
    engine::Ref<BazookaBodyAnimator> bazookaBodyAnimator_;
    bool attackActivated_ = false;
    bool initialized_ = false;
};

// The charge: four wall touches (by default), ten contact damage.
class BazookaChargeAttack : public BazookaDashAttack {
public:
    UniqueAttackType GetAttackType() const override { return UniqueAttackType::Charge; }

protected:
    int WallTouchCount(const BazookaStatsSo& stats) const override;
    float AttackDamage(const BazookaStatsSo& stats) const override;
};

// The fast charge: two wall touches (by default), five contact damage.
class BazookaFastChargeAttack : public BazookaDashAttack {
public:
    UniqueAttackType GetAttackType() const override { return UniqueAttackType::FastCharge; }

protected:
    int WallTouchCount(const BazookaStatsSo& stats) const override;
    float AttackDamage(const BazookaStatsSo& stats) const override;
};

} // namespace vexium
