#pragma once

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "flow/run/RunContext.h"
#include "rewards/BigLuckyCase.h"
#include "rewards/LootDroppable.h"

#include <array>
#include <memory>

namespace vexium {

// A lucky case lying in the location. The hero touching it opens the lucky-case screen with the
// case's number of prizes; once the screen has taken it, the plain enemies round the hero die and
// the case goes back to its pool. While another case is open it stays where it is and is tried
// again at the next physics step of the contact.
class LuckyTrainCaseControlDroppable : public LootDroppable<LuckyTrainCaseControlDroppable> {
public:
    static constexpr float KillEnemiesRadius = 2.0f;
    static constexpr float DefaultLocalScale = 1.3f;
    static constexpr std::size_t EnemiesCacheSize = 60;

    // Each time the spawn system takes the case from its pool: the screen and the prize count, and
    // the looks started again.
    void InitializeTrainCase(BigLuckyCase* bigLuckyCase, int augmentsToGet);
    void ActivateLuckyTrainCase();
    // The enemies within 2 units of the hero (not of the case) die, unless they are bosses,
    // mini-bosses, elites or shielded from kills by events.
    void KillInRange();

    int AugmentsToGet() const { return augmentsToGet_; }

    // Template set-up; either may be absent.
    void SetLooks(engine::Animator* animator, engine::ParticleSystem* particles) {
        animator_.Reset(animator);
        particleSystem_.Reset(particles);
    }

    // The run in progress, whose hero it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void OnTriggerStay2D(engine::Collider2D& other) override;

private:
    engine::Ref<BigLuckyCase> bigLuckyCase_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::ParticleSystem> particleSystem_;
    int augmentsToGet_ = 0;
    std::array<engine::Collider2D*, EnemiesCacheSize> enemiesCache_{};
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
