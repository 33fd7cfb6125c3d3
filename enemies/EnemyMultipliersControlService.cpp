/*
 * Resolves the location multipliers afresh on every call, following the run to its location, the
 * location's config to its type, and that type to an entry in the container.
 */
#include "enemies/EnemyMultipliersControlService.h"

#include "enemies/shared/LocationController.h"

namespace vexium {

std::shared_ptr<const EnemyLocationMultiplierSo>
EnemyMultipliersControlService::GetActiveLocationMultiplier() const {
    const RunContext* const run = run_.get();
    const LocationController* const location = run != nullptr ? run->location.Get() : nullptr;
    if (location == nullptr || !location->locationConfig || !enemyLocationMultipliersContainer_) {
        return nullptr;
    }
    const LocationType type = location->locationConfig->AttachedLocationType();
    // Testing the key before indexing turns a type without an entry into a null result.
    if (!enemyLocationMultipliersContainer_->ContainsKey(type)) {
        return nullptr;
    }
    return (*enemyLocationMultipliersContainer_)[type];
}

} // namespace vexium
