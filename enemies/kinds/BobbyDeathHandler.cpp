/*
 * Takes a hump from the pool when Bobby dies, places it, gives it the run and starts its countdown
 * with the numbers of the attack config. The hump then acts on its own; only a reference to the
 * latest one is kept here.
 */
#include "enemies/kinds/BobbyDeathHandler.h"

#include "core/pooling/PoolingService.h"
#include "enemies/kinds/BobbyAttackConfigSo.h"
#include "enemies/kinds/HumpExplosionControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <utility>

namespace vexium {

void BobbyDeathHandler::SetParts(PoolTemplateRef humpExplosionControlPrefab,
                                 engine::GameObject& humpTransformPoint) {
    humpExplosionControlPrefab_ = std::move(humpExplosionControlPrefab);
    humpTransformPoint_.Reset(&humpTransformPoint);
}

void BobbyDeathHandler::ApplyDeathUniqueAttack(const BobbyAttackConfigSo& attackConfig) {
    HumpExplosionControl* const hump =
        PoolingService::GetObject<HumpExplosionControl>(humpExplosionControlPrefab_);
    // Stored before the null check, so when the pool hands out nothing the getter gives nullptr
    // instead of an earlier hump.
    humpExplosionControlClone_.Reset(hump);
    if (hump == nullptr) {
        return;
    }
    const engine::GameObject* const point = humpTransformPoint_.Get();
    // Falls back to the handler's own position when the hump point no longer exists.
    hump->GetTransform().SetPosition(point != nullptr ? point->GetTransform().Position()
                                                      : GetTransform().Position());
    hump->SetRunContext(run_);
    hump->GetGameObject().SetActive(true);
    hump->Explode(attackConfig.ExplosionDeathDelay(), attackConfig.ExplosionRadius(),
                  static_cast<float>(attackConfig.ExplosionDamage()),
                  attackConfig.ExplosionInteractionLayer());
}

} // namespace vexium
