#pragma once

#include "core/pooling/PoolTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "powers/supremacy/SupremacyFatalityConfigSo.h"

#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class EnemyDamageable;
class SupremacyLightningAnimation;

// Supremacy's strikes: one bolt after another on the enemies of an attack, each followed, a short
// real-time moment later, by its slow and its damage.
class SupremacyFatalityEffectsControl : public engine::Component {
public:
    // Template set-up: the pooled bolt.
    void SetLightningAnimationTemplate(PoolTemplateRef lightningTemplate) {
        lightningAnimationTemplate_ = std::move(lightningTemplate);
    }

    // Once; a null config keeps the default tuning.
    void Initialize(std::shared_ptr<const SupremacyFatalityConfigSo> config);

    // Strikes the enemies in order with the damage; an attack still striking is cut short, and the
    // enemies it had not reached are not struck.
    void ApplySupremacyEffect(const std::vector<EnemyDamageable*>& enemiesToApply, int damage);

    // Strikes whose bolt shows and whose effect has not landed yet.
    std::size_t PendingStrikes() const { return pendingStrikes_.size(); }

protected:
    void OnDestroy() override;

private:
    // The enemy and the life a bolt was aimed at.
    struct StrikeTarget {
        engine::Ref<EnemyDamageable> enemy;
        unsigned lifeNumber = 0;
    };
    struct PendingStrike {
        engine::Tween delay;
        engine::Ref<SupremacyLightningAnimation> lightning;
    };

    engine::Routine SpawnSupremacy(std::vector<StrikeTarget> targets);
    void StrikeEnemy(const StrikeTarget& target);
    void ApplyStrikeEffect(const StrikeTarget& target);

    PoolTemplateRef lightningAnimationTemplate_;
    std::shared_ptr<const SupremacyFatalityConfigSo> supremacyFatalityConfig_ =
        std::make_shared<const SupremacyFatalityConfigSo>();
    // All delays are equal, so the oldest pending strike is always the next to land.
    std::deque<PendingStrike> pendingStrikes_;
    engine::RoutineHandle spawnSupremacyRoutine_;
    int supremacyDamage_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
