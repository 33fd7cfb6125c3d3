/*
 * Looks the hub up afresh on each call and caches nothing; the economy pointer is borrowed, so the
 * caller must not delete it.
 */
#include "menus/weaponry/WeaponryWallet.h"

#include "data/hub/DataController.h"

namespace vexium {

int WeaponryWallet::Coins() {
    const DataController* const hub = DataController::I();
    return hub != nullptr ? hub->Progress().CurrentCoinsAmount : 0;
}

const EconomySO* WeaponryWallet::Economy() {
    const DataController* const hub = DataController::I();
    return hub != nullptr ? hub->GetEconomySO().get() : nullptr;
}

} // namespace vexium
