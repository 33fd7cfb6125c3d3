/*
 * Collects the enemies that a melee ray meets, in two lists: the finds of the current frame and
 * everything struck so far in the attack. The caller clears both when an attack starts, then in
 * each frame fills, reads the live targets, strikes them and reports them applied. That last step
 * moves them to the struck list; without it they would be handed out again in the next frame.
 */
#include "weapons/MeleeAttackZone.h"

#include "enemies/shared/Damageable.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <span>

namespace vexium {

void MeleeAttackZone::ClearAttackTargets() {
    totalAttackTargets_.clear();
    currentFrameAttackTargets_.clear();
}

void MeleeAttackZone::FillCurrentFrameAttackTargets() {
    const engine::Transform& transform = GetTransform();
    const int hits = GetWorld().System<engine::PhysicsSystem>().Raycast(
        transform.Position().XY(), transform.Right().XY(), attackLength_, attackLayerMask_,
        std::span(hitsCache_));
    // Only the first entries, up to the returned count, belong to this cast; later ones may be
    // left over from an earlier frame.
    for (int i = 0; i < hits; ++i) {
        Damageable* const enemy =
            hitsCache_[static_cast<std::size_t>(i)].collider->GetComponent<Damageable>();
        // One enemy can give several hits on the same ray, so the frame's own list is checked as
        // well as the struck one.
        if (enemy != nullptr && !Holds(totalAttackTargets_, enemy) &&
            !Holds(currentFrameAttackTargets_, enemy)) {
            currentFrameAttackTargets_.emplace_back(enemy);
        }
    }
}

void MeleeAttackZone::HandleCurrentFrameTargetsApplied() {
    for (const engine::Ref<Damageable>& enemy : currentFrameAttackTargets_) {
        totalAttackTargets_.push_back(enemy);
    }
    currentFrameAttackTargets_.clear();
}

std::vector<Damageable*> MeleeAttackZone::CurrentFrameAttackTargets() const {
    std::vector<Damageable*> out;
    for (const engine::Ref<Damageable>& ref : currentFrameAttackTargets_) {
        if (Damageable* const enemy = ref.Get()) {
            out.push_back(enemy);
        }
    }
    return out;
}

// Compares live pointers: a reference whose enemy is gone gives null and so matches no enemy that
// was just hit.
bool MeleeAttackZone::Holds(const std::vector<engine::Ref<Damageable>>& set, const Damageable* enemy) {
    return std::any_of(set.begin(), set.end(),
                       [enemy](const engine::Ref<Damageable>& ref) { return ref.Get() == enemy; });
}

} // namespace vexium
