#pragma once

#include "core/events/MulticastEvent.h"
#include "enemies/bosses/TentaticlusGeneralSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <array>
#include <memory>

namespace vexium {

class EnemyDamageable;
class TentaclesSecondaryController;
class TentaticlusDamageable;

// One of Tentaticlus's tentacles. It waits under the ground until the hero walks into its range
// zone, rises, and slams its damage zone 1.85 s later (damage and a throw, mostly up or down); as
// long as the hero is still in range at the end of a strike it strikes again, every 1.96 s, and
// otherwise it retreats. While it is up it can be shot, and the hits count against the boss.
class TentacleController : public engine::Component {
public:
    // (sender, tentacle): the boss's pool takes it back.
    using ReleaseEvent = MulticastEvent<TentacleController&, TentacleController&>;

    static constexpr int PlayerClose = engine::Animator::StringToHash("close");
    static constexpr int Attack = engine::Animator::StringToHash("attack");
    static constexpr int Retreat = engine::Animator::StringToHash("retreat");
    static constexpr int StillInRange = engine::Animator::StringToHash("inRange");
    // Seconds: from the hero's entry to the first slam; from a slam to the range check; of the rise
    // and of the wind-up of each further strike; of each half of the highlight's glow.
    static constexpr float FirstStrikeDelay = 1.85f;
    static constexpr float AfterStrikeDelay = 0.46f;
    static constexpr float StillInRangeDelay = 0.79f;
    static constexpr float AttackWindUp = 0.71f;
    static constexpr float GlowSeconds = 0.4f;

    // Template set-up. The animator and the highlight may be absent.
    void SetParts(std::shared_ptr<const TentaticlusGeneralSO> tentacleStats, engine::Animator* animator,
                  engine::Collider2D& damageZone, engine::SpriteRenderer* highlight,
                  TentaticlusDamageable& tentaticlusDamageable);

    // The hero came into range: the first strike, unless one is under way.
    void EnteredRange();
    // The next strike, unless one is under way.
    void RepeatedAttack();
    // The slam: every collider tagged "Player" in the damage zone with the hero's damage intake and
    // movement is hurt and thrown. A dead boss's tentacles hurt nobody.
    void CheckForPlayerObjects();
    // The highlight brightens to white and back.
    void StartGlowingEffect();
    // The boss's damage intake, which the tentacle's hit box passes its hits to.
    void GetDamageable(EnemyDamageable& damageable);
    void ReceiveController(TentaclesSecondaryController& controller);

    bool InitialCycle() const { return initialCycle_; }
    bool ContinuousCycle() const { return continuousCycle_; }
    TentaticlusDamageable* HitBox() const { return tentaticlusDamageable_.Get(); }

    ReleaseEvent OnRelease;

protected:
    void OnDisable() override;

private:
    engine::Routine TentacleAttackDelay();
    engine::Routine RepeatedAttackRoutine();
    // After a strike: again while the hero stays, else back under the ground.
    bool HeroStillInRange();
    void RetreatUnderGround();
    void ShowHighlight(bool shown);
    bool BossDead() const;

    std::shared_ptr<const TentaticlusGeneralSO> tentacleStats_ =
        std::make_shared<const TentaticlusGeneralSO>();
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Collider2D> damageZone_;
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Ref<TentaticlusDamageable> tentaticlusDamageable_;
    bool initialCycle_ = false;
    bool continuousCycle_ = false;
    engine::Ref<TentaclesSecondaryController> tentacleSecondaryController_;
    std::array<engine::Collider2D*, 32> overlaps_{};
};

} // namespace vexium
