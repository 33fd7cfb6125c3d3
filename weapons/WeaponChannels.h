#pragma once

#include "core/channels/EventEnemyHit.h"
#include "core/channels/EventFireProjectile.h"
#include "core/channels/EventWeaponCooldown.h"
#include "flow/run/RunContext.h"

#include <memory>

namespace vexium {

// The channels that every weapon and bullet of a run shares with the pools and the HUD.
struct WeaponChannels {
    std::shared_ptr<EventWeaponCooldown> wpCooldown = std::make_shared<EventWeaponCooldown>();
    std::shared_ptr<EventFireProjectile> fireProjectile = std::make_shared<EventFireProjectile>();
    std::shared_ptr<EventEnemyHit> enemyHit = std::make_shared<EventEnemyHit>();
    // The run in progress, which the weapons and bullets read.
    std::shared_ptr<const RunContext> run;
};

} // namespace vexium
