#pragma once

#include "enemies/EnemyDamageable.h"
#include "engine/core/Object.h"

namespace vexium {

// The hit box of one of Tentaticlus's limbs: every hit on it counts against the boss's own health,
// as a plain hit (a critical one included) without its damage tag.
class TentaticlusDamageable : public EnemyDamageable {
public:
    void GetDamage(int dmg, bool isCriticalDamage, std::string_view effect, WorldTextType wtp) override;
    // The boss's damage intake, which takes the hits.
    void GetDamageable(EnemyDamageable& centralizedDamageable) {
        centralizedDamageable_.Reset(&centralizedDamageable);
    }
    EnemyDamageable* CentralizedDamageable() const { return centralizedDamageable_.Get(); }

private:
    engine::Ref<EnemyDamageable> centralizedDamageable_;
};

} // namespace vexium
