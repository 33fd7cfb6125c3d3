#pragma once

#include "flow/run/RunContext.h"
#include "weapons/ProjectileController.h"

#include <memory>

namespace vexium {

// The Shotgun's pellet. Its hit on an enemy depends on how far the enemy stands from the hero,
// measured against the hero's main-hand weapon: up to its range a crit for twice its damage, up to
// 2 / 1.4 of its range its damage, further half of what the pellet carries. Leaving the area tagged
// "ShootRange" ends it unless a power controls it.
class ShotgunProjectileController : public ProjectileController {
public:
    using ProjectileController::ProjectileController;

    // The pellet's hit at `distance` from the hero for a weapon of `range` and `damage`, given what
    // the pellet carries.
    struct Band {
        int damage;
        bool crit;
    };
    static Band DamageBand(float distance, float range, int damage, int carried, bool carriedCrit);

    // The run in progress, whose hero's main-hand weapon and movement it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

protected:
    void ApplyHitRules(const engine::GameObject& enemy) override;
    void OnTriggerEnter2D(engine::Collider2D& col) override;
    void OnTriggerExit2D(engine::Collider2D& col) override;

private:
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
