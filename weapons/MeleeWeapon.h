#pragma once

#include "core/channels/EventEnemyHit.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "weapons/MeleeAttacksConfig.h"
#include "weapons/Weapon.h"

#include <memory>
#include <utility>

namespace engine {
class GameObject;
}

namespace vexium {

class MeleeAttackZone;

// Base of the two melee weapons (the shovel and the whip). They scan, choose, count shots, reload
// and light spotlights as every weapon does, but instead of firing at the target they play one of
// their attack animations towards it, and for the animation's time strike every enemy that the
// sweeping ray crosses, once per attack. An animation event can also throw a bullet of the
// weapon's own kind. One attack takes its animation time plus the interval.
class MeleeWeapon : public Weapon {
public:
    // Template set-up.
    void SetAttacksConfig(std::shared_ptr<const MeleeAttacksConfigSo> config) {
        attacksConfig_ = std::move(config);
    }
    void SetAttackZone(MeleeAttackZone& zone);
    // The animation's pivot (its right axis is the ray) and its tip (thrown bullets start there).
    void SetAnimationPoints(engine::GameObject& rootPoint, engine::GameObject& leavePoint);
    void SetEnemyHitChannel(std::shared_ptr<EventEnemyHit> channel) { enemyHit_ = std::move(channel); }

    void SetWeaponData(std::shared_ptr<WeaponSO> weaponSO, IHeroController& heroController,
                       bool isPlayerClone, bool isDouble, int wpIndex) override;
    // The animation event's throw.
    void SendProjectile() { FireEvent(); }

    const MeleeAttacksConfigSo* AttacksConfig() const { return attacksConfig_.get(); }

protected:
    CdBarVisualType GetCdBarVisualType() const override { return CdBarVisualType::Energy; }
    bool IsRangeChangePossible() const override { return false; }
    // The authored clip, for every copy: melee clips do not grow.
    void SetMagazineSize() override;
    engine::RoutineHandle Shoot() override;
    void OnDisable() override;

    // The weapon's own sound.
    virtual void PlayCue() = 0;
    // Right after the scan, targets or not.
    virtual void AfterScan() {}
    // An attack is about to start (before its shot is counted).
    virtual void BeforeAttack() {}

    // A bullet of the weapon's kind from the tip, along the pivot-to-tip line.
    void FireEvent();

private:
    engine::Routine ApplyAttack(engine::Vector2 mainTargetPosition);
    void ApplyEnemiesAttack();
    void AlignZone();
    void SetAttackColliderEnabled(bool enabled);

    std::shared_ptr<const MeleeAttacksConfigSo> attacksConfig_;
    engine::Ref<MeleeAttackZone> attackZone_;
    engine::Ref<engine::GameObject> animationRootPoint_;
    engine::Ref<engine::GameObject> animationLeavePoint_;
    std::shared_ptr<EventEnemyHit> enemyHit_;
    bool reportedNoAttack_ = false;
};

} // namespace vexium
