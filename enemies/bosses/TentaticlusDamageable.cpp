/*
 * Relays the amount of a limb's hit to the linked boss intake; with no intake linked the hit is
 * dropped.
 */
#include "enemies/bosses/TentaticlusDamageable.h"

namespace vexium {

void TentaticlusDamageable::GetDamage(int dmg, bool /*isCriticalDamage*/, std::string_view /*effect*/,
                                      WorldTextType /*wtp*/) {
    if (EnemyDamageable* const boss = centralizedDamageable_.Get()) {
        boss->GetDamage(dmg, false, "", WorldTextType::EnemyHit);
    }
}

} // namespace vexium
