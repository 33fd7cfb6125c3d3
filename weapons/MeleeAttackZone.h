#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class Collider2D;
}

namespace vexium {

class Damageable;

// The ray that a melee attack sweeps: every frame of an attack it finds the enemies on the ray that
// this attack has not struck yet, so each enemy is struck at most once per attack. Its collider is
// on only while an attack plays (chests break on it).
class MeleeAttackZone : public engine::Component {
public:
    // Ray hits beyond this many in one frame are not seen.
    static constexpr std::size_t kHitsBufferSize = 60;

    // Template set-up.
    void SetAttackCollider(engine::Collider2D& collider) { attackCollider_.Reset(&collider); }
    void SetAttackLayerMask(engine::LayerMask mask) { attackLayerMask_ = mask; }
    void SetAttackLength(float length) { attackLength_ = length; }

    engine::Collider2D* AttackCollider() const { return attackCollider_.Get(); }
    float AttackLength() const { return attackLength_; }
    // An attack starts: no enemy has been struck yet.
    void ClearAttackTargets();
    // The ray from the zone along its right axis, the attack's length long: the enemies on it not
    // struck yet in this attack.
    void FillCurrentFrameAttackTargets();
    // The frame's targets have been struck: they count as struck for the rest of the attack.
    void HandleCurrentFrameTargetsApplied();
    // The frame's targets still alive.
    std::vector<Damageable*> CurrentFrameAttackTargets() const;

private:
    static bool Holds(const std::vector<engine::Ref<Damageable>>& set, const Damageable* enemy);

    engine::Ref<engine::Collider2D> attackCollider_;
    engine::LayerMask attackLayerMask_ = engine::LayerMask::Everything();
    float attackLength_ = 1.0f;
    std::vector<engine::Ref<Damageable>> totalAttackTargets_;
    std::array<engine::RaycastHit2D, kHitsBufferSize> hitsCache_{};
    std::vector<engine::Ref<Damageable>> currentFrameAttackTargets_;
};

// The shovel's and the whip's names for it.
using LopataAttackZone = MeleeAttackZone;
using LightWhipAttackZone = MeleeAttackZone;

} // namespace vexium
