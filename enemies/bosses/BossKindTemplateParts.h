#pragma once

#include "enemies/EnemyKindParts.h"

namespace vexium {

// The parts of the bosses whose attacks are their own (Mass, Jelly, Dicker, Billy), hung on the
// common enemy template when the kind's file names them:
//   Mass    MassBossController on the root; RunZone and ChargeZone, trigger circles with their
//           zone controllers
//   Jelly   JellyBossController on the root; Shield (its picture hidden while the shield is down,
//           and its animator), the JellySmoke and JellyPassive particles, SpawnPoint (0..n)
//   Dicker  DickerBossController on the root, ShotPoint where its shots start
//   Billy   BillyBossController on the root, WarningSign over the picture (hidden)
class BossKindTemplateParts {
public:
    // World units: the warning sign floats over the picture.
    static constexpr float WarningSignGap = 0.35f;
    static constexpr float WarningSignSize = 0.8f;
    // Jelly's shield reaches a little beyond its picture.
    static constexpr float JellyShieldToPicture = 1.25f;
    // World units above Dicker's centre where its shots start.
    static constexpr float DickerShotPointHeight = 0.3f;

    BossKindTemplateParts() = delete;

    // Each when the kind's file tunes it.
    static void AddMass(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
    static void AddJelly(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
    static void AddDicker(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
    static void AddBilly(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts);
};

} // namespace vexium
