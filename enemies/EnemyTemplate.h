#pragma once

#include "core/types/EnemyType.h"
#include "enemies/EnemyStatsSO.h"
#include "enemies/kinds/BobbyKindSettings.h"
#include "enemies/kinds/ChargerKindSettings.h"
#include "enemies/kinds/CorpoEliteSettings.h"
#include "enemies/pablo/PabloRadiusStatsSO.h"
#include "enemies/projectiles/DefinedProjectileKind.h"
#include "enemies/projectiles/EnemyProjectileConfigs.h"
#include "enemies/shared/EnemyDamageType.h"
#include "enemies/shooters/WarnedShooterRow.h"
#include "enemies/spawning/EnemyPoolRow.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

struct BazookaStatsSo;
struct BillyBossStatsSO;
struct DickerBossStatsSO;
struct JellyBossStatsSO;
struct MassBossStatsSO;
struct HimeraBossTemplate;
struct TentaticlusBossTemplate;
struct VasiliyBossTemplate;

// Which damage intake a kind's hit box carries.
enum class EnemyDamageableKind {
    // The ordinary one.
    Enemy,
    // The dividing boss's pieces: invincible for a moment after each spawn.
    Dividor,
    // The Arty's, which its animation can make invincible.
    Arty,
};

// Which firing cycle a shooting kind runs.
enum class EnemyShooterKind {
    None,
    Arty,
    Craig,
    Jellybean,
    ElitePoliceman,
};

// A shooting kind's cycle; the elite flag of the template picks the elite shell.
struct EnemyShooterTemplate {
    EnemyShooterKind kind = EnemyShooterKind::None;
    WarnedShooterRow row;
    // Seconds from one shot to the next, for a row that takes its pause from it (the elite
    // policeman's).
    float shootRate = 0.0f;
    // The jellybean's stats, shared with its shots: they hold its period.
    std::shared_ptr<const JellybeanStatsSO> jellybeanStats;
    // The projectile kind its file defines, for a row that fires one.
    std::shared_ptr<const DefinedProjectileKind> projectile;
};

// How a kind walks.
enum class EnemyMovementKind {
    // Chases the hero.
    Chase,
    // Wanders near itself, as the kinds that shoot from afar do.
    Wander,
    // Moves by a part of its own (bosses with their own controllers), or not at all.
    None,
};

// One enemy kind as its data file describes it: the template's own values and the kind's base
// stats.
struct EnemyTemplate {
    EnemyType enemyType = EnemyType::Undefined;
    // The kind's pool: the template its enemies are made from and its hooks. A kind without one
    // cannot spawn, and the library leaves it out.
    std::optional<EnemyPoolRow> pool;
    bool isBoss = false;
    bool isMiniBoss = false;
    bool isElite = false;
    EnemyDamageType damageType = EnemyDamageType::Melee;
    bool unavailableToKillByEvents = false;
    EnemyDamageableKind damageable = EnemyDamageableKind::Enemy;
    // The hit box's radius in world units; the spotlight and the elite bar are sized by it.
    float colliderRadius = 0.4f;
    // The picture's name in the looks table, which gives its shape and size.
    std::string sprite;
    // Wanderers by default for the kinds that deal ranged damage, chasers otherwise.
    EnemyMovementKind movement = EnemyMovementKind::Chase;
    // Steers round obstacles by its ray fan (by default every chaser does).
    bool navigation = true;
    // Walks in the stop-and-go rhythm from the start of each life.
    bool stopAndGo = false;
    // A boss or mini-boss with a death sequence: the seconds it stays where it fell before it goes
    // back to its pool. Without one it dies at once, as any enemy.
    std::optional<float> deathObjectDestroyDelay;
    // The bosses whose attacks are their own, with their tuning.
    std::shared_ptr<const MassBossStatsSO> massStats;
    std::shared_ptr<const JellyBossStatsSO> jellyStats;
    std::shared_ptr<const DickerBossStatsSO> dickerStats;
    std::shared_ptr<const BillyBossStatsSO> billyStats;
    // A Bazooka: its walk, aim and charges are its own, with these stats.
    std::shared_ptr<const BazookaStatsSo> bazookaStats;
    // A boss that stands and attacks by its own part: a Himera's shots, a Vasiliy's throws,
    // Tentaticlus's shots and limbs, with these values.
    std::shared_ptr<const HimeraBossTemplate> himera;
    std::shared_ptr<const VasiliyBossTemplate> vasiliy;
    std::shared_ptr<const TentaticlusBossTemplate> tentaticlus;
    std::shared_ptr<const EnemyStatsSO> stats = std::make_shared<const EnemyStatsSO>();
    // The attacks of the kinds that have their own; each kind of the three families has its one.
    std::shared_ptr<const CorpoEliteSettings> corpo;
    std::shared_ptr<const ChargerKindSettings> charger;
    std::shared_ptr<const BobbyKindSettings> bobby;
    EnemyShooterTemplate shooter;
    // Pablo's aura; only the Pablo kinds have one.
    std::shared_ptr<const PabloRadiusStatsSO> pabloRadiusStats;
    // The parts the kind is composed of beyond the common enemy, by their names in the registry of
    // parts.
    std::vector<std::string> parts;

    bool HasPart(std::string_view name) const {
        return std::find(parts.begin(), parts.end(), name) != parts.end();
    }
};

} // namespace vexium
