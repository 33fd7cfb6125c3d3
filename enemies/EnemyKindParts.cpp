#include "enemies/EnemyKindParts.h"

#include "enemies/EnemyDamageable.h"
#include "enemies/bosses/BazookaTemplateParts.h"
#include "enemies/bosses/BossDeathAnimationHandler.h"
#include "enemies/bosses/BossDeathArt.h"
#include "enemies/bosses/BossKindTemplateParts.h"
#include "enemies/bosses/HimeraTemplateParts.h"
#include "enemies/bosses/TentaticlusTemplateParts.h"
#include "enemies/bosses/VasiliyTemplateParts.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

namespace vexium {

namespace {

void AddBossDeath(const EnemyTemplate& enemyTemplate, const EnemyKindParts::CommonParts& parts) {
    if (!enemyTemplate.deathObjectDestroyDelay || !(enemyTemplate.isBoss || enemyTemplate.isMiniBoss)) {
        return;
    }
    BossDeathAnimationHandler& bossDeath = parts.root.AddComponent<BossDeathAnimationHandler>();
    bossDeath.SetDeathObjectDestroyDelay(*enemyTemplate.deathObjectDestroyDelay);
    bossDeath.SetParts(parts.animator, parts.damageable, parts.movement, nullptr);
    parts.damageable.SetBossDeath(&bossDeath);
    parts.animator.SetStateTable(BossDeathArt::StateTable());
    parts.animator.GetGameObject().AddComponent<BossDeathArt>().SetParts(parts.animator, parts.picture);
}

} // namespace

void EnemyKindParts::Add(const EnemyTemplate& enemyTemplate, const CommonParts& parts) {
    AddBossDeath(enemyTemplate, parts);
    BossKindTemplateParts::Add(enemyTemplate, parts);
    if (enemyTemplate.bazookaStats != nullptr) {
        BazookaTemplateParts::Add(enemyTemplate, parts);
    }
    if (enemyTemplate.himera) {
        HimeraTemplateParts::Add(*enemyTemplate.himera, parts);
    }
    if (enemyTemplate.vasiliy) {
        VasiliyTemplateParts::Add(*enemyTemplate.vasiliy, parts);
    }
    if (enemyTemplate.tentaticlus) {
        TentaticlusTemplateParts::Add(enemyTemplate, *enemyTemplate.tentaticlus, parts);
    }
}

} // namespace vexium
