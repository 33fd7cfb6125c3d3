/*
 * Sends a shard hopping off with its amount and, on collection, credits that amount before giving
 * the object up for release.
 */
#include "rewards/ShardDroppable.h"

#include "rewards/LootPickupCredit.h"

namespace vexium {

namespace {

constexpr float kOwnHopDx = 0.75f;
constexpr float kOwnHopDy = 0.5f;
constexpr float kOwnHopPower = 1.2f;
constexpr float kOwnHopSeconds = 0.5f;

} // namespace

void ShardDroppable::UpdateShard(int shardsAmount) {
    shardsAmount_ = shardsAmount;
    const engine::Vector3 at = GetTransform().Position();
    // A shard at (2, 1) hops to (2.75, 1.5), its depth unchanged.
    Jump(engine::Vector3{at.x + kOwnHopDx, at.y + kOwnHopDy, at.z}, kOwnHopPower, 1, kOwnHopSeconds);
}

bool ShardDroppable::Collect(bool /*manuallyCollected*/) {
    CreditLootPickup(LootRewardType::Shards, shardsAmount_, GetTransform().Position(), eventWorldText_.get());
    // Raised last, once amount and position have been read.
    RaiseOnRelease(*this);
    return true;
}

} // namespace vexium
