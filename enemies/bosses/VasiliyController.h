#pragma once

#include "enemies/bosses/BossControllerBase.h"
#include "enemies/bosses/VasiliyGeneralSO.h"
#include "enemies/shared/EnemyProjectileType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SortingGroup.h"
#include "flow/run/RunContext.h"

#include <memory>
#include <vector>

namespace vexium {

class EnemyDamageable;
class EnemyStatsController;
class VasiliyProjectileController;

// A Vasiliy boss or mini-boss stays where it stands and throws boulders from its catapult. In its
// first phase it throws one to maxNrProjectiles boulders at a time, each at its own random point
// near the hero; once a throw finds its health at half or less it turns to its second phase for
// good and carpet-bombs the line from the catapult through the hero with six pairs of boulders.
// Every boulder's landing point is marked for its whole flight and leaves an impact mark.
class VasiliyController : public BossControllerBase {
public:
    static constexpr int Transition = engine::Animator::StringToHash("Transition");
    static constexpr int Throw = engine::Animator::StringToHash("Throw");
    // World units between the carpet bomb's pairs, and of its first pair beyond the hero.
    static constexpr float Step = 0.9f;
    static constexpr float Margin = 2.2f;
    // Half the width of a carpet-bomb pair.
    static constexpr float PairHalfWidth = 0.4f;
    static constexpr int CarpetBombPairs = 6;
    // Seconds of the wind-up before a first-phase throw.
    static constexpr float ThrowWindUp = 0.15f;
    // Draw orders of the boss in its second phase and otherwise.
    static constexpr int PhaseTwoSortingOrder = 5;
    static constexpr int DefaultSortingOrder = 4;

    struct Parts {
        EnemyProjectileType enemyProjectileType = EnemyProjectileType::Vasiliy;
        EnemyProjectileType boulderLandingType = EnemyProjectileType::BoulderLanding;
        std::shared_ptr<const VasiliyGeneralSO> vasiliyStats;
        engine::Ref<engine::GameObject> catapultStartPoint;
        engine::Ref<engine::Animator> animator;
        engine::Ref<EnemyDamageable> damageable;
        engine::Ref<EnemyStatsController> stats;
        engine::Ref<engine::SortingGroup> sortingGroup;
        // Switched off while the second phase runs.
        engine::Ref<engine::Collider2D> col2D;
    };
    // Template set-up.
    void SetParts(Parts parts);

    void OnKill() override;

    bool PhaseOneActive() const { return phaseOneActive_; }
    bool PhaseTwoActive() const { return phaseTwoActive_; }
    // Every boulder thrown in this life, until the boss dies.
    std::size_t ThrownCount() const { return projectilesList_.size(); }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine PhaseOneRoutine();
    engine::Routine PhaseTwoRoutine();
    engine::Routine SpawnCarpetBomb();
    engine::Routine SpawnLandingRoutine(engine::Vector3 position);
    // One boulder toward the point, its warning zone there and, at its landing, its impact mark.
    void ThrowAt(engine::Vector3 target);
    void SpawnBoulder(engine::Vector3 position, engine::Vector3 target);
    void SpawnLandingZone(engine::Vector3 position);
    void SpawnLanding(engine::Vector3 position);
    void CheckStageProgression();
    void UpdateDirectionPhaseOne();
    void UpdateDirectionPhaseTwo();
    engine::Vector3 GetRandomLocationWithinRadius(engine::Vector3 center);
    engine::Vector3 CatapultPosition() const;
    engine::Vector3 HeroPosition() const;

    Parts parts_;
    std::shared_ptr<const VasiliyGeneralSO> vasiliyStats_ = std::make_shared<const VasiliyGeneralSO>();
    engine::Vector3 position_;
    engine::Vector3 direction_;
    bool phaseOneActive_ = false;
    bool phaseTwoActive_ = false;
    std::vector<engine::Ref<VasiliyProjectileController>> projectilesList_;
    engine::RoutineHandle carpetBomb_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
