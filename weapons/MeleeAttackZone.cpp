#include "weapons/MeleeAttackZone.h"

#include "enemies/EnemyDamageable.h"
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
    for (int i = 0; i < hits; ++i) {
        EnemyDamageable* const enemy =
            hitsCache_[static_cast<std::size_t>(i)].collider->GetComponent<EnemyDamageable>();
        if (enemy != nullptr && !Holds(totalAttackTargets_, enemy) &&
            !Holds(currentFrameAttackTargets_, enemy)) {
            currentFrameAttackTargets_.emplace_back(enemy);
        }
    }
}

void MeleeAttackZone::HandleCurrentFrameTargetsApplied() {
    for (const engine::Ref<EnemyDamageable>& enemy : currentFrameAttackTargets_) {
        totalAttackTargets_.push_back(enemy);
    }
    currentFrameAttackTargets_.clear();
}

std::vector<EnemyDamageable*> MeleeAttackZone::CurrentFrameAttackTargets() const {
    std::vector<EnemyDamageable*> out;
    for (const engine::Ref<EnemyDamageable>& ref : currentFrameAttackTargets_) {
        if (EnemyDamageable* const enemy = ref.Get()) {
            out.push_back(enemy);
        }
    }
    return out;
}

bool MeleeAttackZone::Holds(const std::vector<engine::Ref<EnemyDamageable>>& set,
                            const EnemyDamageable* enemy) {
    return std::any_of(set.begin(), set.end(),
                       [enemy](const engine::Ref<EnemyDamageable>& ref) { return ref.Get() == enemy; });
}

} // namespace vexium
