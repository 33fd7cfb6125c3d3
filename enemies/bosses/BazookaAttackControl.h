#pragma once

#include "core/collections/GenericDictionary.h"
#include "enemies/bosses/BazookaAttackSettingsSo.h"
#include "enemies/bosses/BazookaUniqueAttackBase.h"
#include "enemies/bosses/UniqueAttackType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

class AttackRangeService;
class BazookaBodyAnimator;
class BazookaDamageable;
class UniqueAttacksControl;
struct BazookaStatsSo;

// Starts the Bazooka's attacks: at every check while none runs, it asks the unique attacks for a
// ready one of the hero's range class, and starts it when that attack can start; while it runs the
// Bazooka attacks (it does not walk) with the attack's contact damage when the attack lends one.
class BazookaAttackControl : public engine::Component {
public:
    using AttacksControls = GenericDictionary<UniqueAttackType, engine::Ref<BazookaUniqueAttackBase>>;

    // Template set-up.
    void SetBazookaAttackSettings(std::shared_ptr<const BazookaAttackSettingsSo> settings) {
        bazookaAttackSettings_ = std::move(settings);
    }
    void SetBazookaAttacksControls(AttacksControls attacks) { bazookaAttacksControls_ = std::move(attacks); }

    // The first call keeps the parts, hands every attack the stats and the body, and enables the
    // checks.
    void InitializeAttackControl(std::shared_ptr<const BazookaStatsSo> bazookaStats,
                                 UniqueAttacksControl& uniqueAttacksControl,
                                 BazookaDamageable& bazookaDamageable,
                                 BazookaBodyAnimator& bazookaBodyAnimator);
    // Starts the checks and the unique attacks' count-down; nothing while the checks run.
    void EnableAttacksControl();
    void TryActivateAttack();
    void AttackFinished(UniqueAttackType uniqueAttackType);
    // Stops the checks; no attack counts as running.
    void ToDefaultState();

    bool AttackProcessActive() const { return attackProcessActive_; }
    bool IsActiveAttackControl() const { return isActiveAttackControl_; }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override { ToDefaultState(); }

private:
    engine::Routine CheckAttacksRoutine();
    float AttackCheckDelay() const;

    std::shared_ptr<const BazookaAttackSettingsSo> bazookaAttackSettings_;
    AttacksControls bazookaAttacksControls_;
    std::shared_ptr<const BazookaStatsSo> bazookaStats_;
    engine::Ref<UniqueAttacksControl> uniqueAttacksControl_;
    engine::Ref<BazookaDamageable> bazookaDamageable_;
    engine::Ref<BazookaBodyAnimator> bazookaBodyAnimator_;
    engine::Ref<AttackRangeService> attackRangeService_;
    engine::RoutineHandle checkAttacksRoutine_;
    bool attackProcessActive_ = false;
    bool isActiveAttackControl_ = false;
    bool initialized_ = false;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
