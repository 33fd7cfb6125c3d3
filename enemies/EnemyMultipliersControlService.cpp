#include "enemies/EnemyMultipliersControlService.h"

#include "enemies/shared/LocationController.h"
#include "flow/GameManager.h"

namespace vexium {

std::shared_ptr<const EnemyLocationMultiplierSo>
EnemyMultipliersControlService::GetActiveLocationMultiplier() const {
    const GameManager* const manager = GameManager::I();
    const LocationController* const location = manager != nullptr ? manager->ActiveLocation() : nullptr;
    if (location == nullptr || !location->locationConfig || !enemyLocationMultipliersContainer_) {
        return nullptr;
    }
    const LocationType type = location->locationConfig->AttachedLocationType();
    if (!enemyLocationMultipliersContainer_->ContainsKey(type)) {
        return nullptr;
    }
    return (*enemyLocationMultipliersContainer_)[type];
}

} // namespace vexium
