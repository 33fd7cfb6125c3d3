/*
 * Credits the pickup's amount as run loot at its position, then raises its release.
 */
#include "rewards/VexiumDroppable.h"

#include "rewards/LootPickupCredit.h"

namespace vexium {

bool VexiumDroppable::Collect(bool /*manuallyCollected*/) {
    CreditLootPickup(LootRewardType::Vexium, vexiumAmount_, GetTransform().Position(), eventWorldText_.get());
    RaiseOnRelease(*this);
    return true;
}

} // namespace vexium
