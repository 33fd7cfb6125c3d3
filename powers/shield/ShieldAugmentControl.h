#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "powers/augments/AugmentBase.h"
#include "powers/shield/ShieldAugmentConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

class HeroController;
class RampageFatalityStateChangedEvent;
struct ShieldRemovedEvent;

// Shield: at every interval the hero gets a fresh shield worth a share of its maximum health, which
// takes damage before its health does; a bubble shows round the hero while the shield stands and
// no rampage runs.
class ShieldAugmentControl : public AugmentBase {
public:
    static constexpr float kAppearanceDuration = 0.25f;

    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    // Template set-up: the tuning and the bubble, scaled between 0 (hidden) and 1.
    void SetShieldAugmentConfig(std::shared_ptr<const ShieldAugmentConfigSo> config) {
        shieldAugmentConfig_ = std::move(config);
    }
    void SetShieldVisual(engine::GameObject& shieldVisual) { shieldVisual_ = shieldVisual; }

    float RestoreInterval() const { return restoreInterval_; }
    float MaxHpPercent() const { return maxHpPercent_; }
    bool ShieldVisualActive() const { return shieldVisualActive_; }
    // The shield a hero of this maximum health gets: the share, cut toward zero.
    static int ShieldValue(float maxHpPercent, int maxHealth);

protected:
    void OnDestroy() override;

private:
    engine::Routine RestoreShield();
    void ApplyShield();
    void ShowShield(bool show);
    void OnShieldRemoved(const ShieldRemovedEvent& e);
    void HandleRampageFatalityStateChanged(const RampageFatalityStateChangedEvent& e);
    bool HeroHasShield() const;

    std::shared_ptr<const ShieldAugmentConfigSo> shieldAugmentConfig_ =
        std::make_shared<const ShieldAugmentConfigSo>();
    engine::Ref<engine::GameObject> shieldVisual_;
    engine::Ref<HeroController> heroController_;
    engine::RoutineHandle restoreRoutine_;
    engine::Tween animationTween_;
    float restoreInterval_ = 0.0f;
    float maxHpPercent_ = 0.0f;
    bool shieldVisualActive_ = false;
    bool initialized_ = false;
};

} // namespace vexium
