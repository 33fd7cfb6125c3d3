#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "powers/augments/AugmentBase.h"
#include "powers/supremacy/SupremacyFatalityConfigSo.h"

#include <array>
#include <cstddef>
#include <memory>
#include <utility>

namespace vexium {

class HeroController;
class SupremacyFatalityEffectsControl;

// Supremacy: every few seconds, lightning strikes each enemy within the hero weapon's range,
// slowing it and dealing a share of the weapon's damage. Never ready: it works from its activation.
class SupremacyFatalityControl : public AugmentBase {
public:
    static constexpr int DefaultDamage = 60;
    static constexpr std::size_t kTargetsCacheSize = 50;

    void InitializeAugment() override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up.
    void SetSupremacyFatalityConfig(std::shared_ptr<const SupremacyFatalityConfigSo> config) {
        supremacyFatalityConfig_ = std::move(config);
    }
    void SetSupremacyFatalityEffectsControl(SupremacyFatalityEffectsControl& effectsControl) {
        supremacyFatalityEffectsControl_ = effectsControl;
    }

    // The range of the hero's first weapon; 0 without one.
    float GetHeroRange() const;
    // The damage of the hero's first weapon, read at every attack; DefaultDamage without one.
    int GetHeroDamage() const;
    // A strike's damage: the share of the weapon's damage, cut toward zero.
    static int StrikeDamage(float weaponDamagePercent, int weaponDamage);

protected:
    void OnDestroy() override;

private:
    engine::Routine SupremacyAttack();
    void Attack();

    std::shared_ptr<const SupremacyFatalityConfigSo> supremacyFatalityConfig_ =
        std::make_shared<const SupremacyFatalityConfigSo>();
    engine::Ref<SupremacyFatalityEffectsControl> supremacyFatalityEffectsControl_;
    std::array<engine::Collider2D*, kTargetsCacheSize> targetsCache_{};
    engine::Ref<HeroController> heroController_;
    engine::RoutineHandle supremacyRoutine_;
    bool initialized_ = false;
};

} // namespace vexium
