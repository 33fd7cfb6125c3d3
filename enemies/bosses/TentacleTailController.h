#pragma once

#include "core/events/MulticastEvent.h"
#include "enemies/bosses/TentaticlusGeneralSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <memory>

namespace vexium {

class EnemyDamageable;
class TentaticlusDamageable;

// Tentaticlus's tail: a hero touching it is hurt and thrown upward, at most once per tailAttackRate
// seconds; hits on it count against the boss. A dead boss's tail hurts nobody.
class TentacleTailController : public engine::Component {
public:
    // (sender, tail): the boss's pool takes it back.
    using ReleaseEvent = MulticastEvent<TentacleTailController&, TentacleTailController&>;

    // Template set-up.
    void SetParts(std::shared_ptr<const TentaticlusGeneralSO> tentacleStats,
                  TentaticlusDamageable& tentaticlusDamageable);
    // The boss's damage intake, which the tail's hit box passes its hits to.
    void GetDamageable(EnemyDamageable& damageable);

    bool DamageCycleActive() const { return damageCycleActive_; }
    TentaticlusDamageable* HitBox() const { return tentaticlusDamageable_.Get(); }

    ReleaseEvent OnRelease;

protected:
    void OnDisable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Routine AttackRoutine();
    bool BossDead() const;

    std::shared_ptr<const TentaticlusGeneralSO> tentacleStats_ =
        std::make_shared<const TentaticlusGeneralSO>();
    engine::Ref<TentaticlusDamageable> tentaticlusDamageable_;
    bool damageCycleActive_ = false;
    engine::RoutineHandle attackRoutine_;
};

} // namespace vexium
