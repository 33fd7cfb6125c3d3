#pragma once

#include "core/types/RewardWithAmount.h"
#include "engine/persist/JsonValue.h"

#include <vector>

namespace vexium {

// The most any one reward of a data file may grant.
constexpr int kMaxRewardAmount = 1000000;

// One reward of a data file: {"type": kind, "amount": 1 to kMaxRewardAmount, "isLvlReward": bool}.
// Experience is refused as an unknown kind is: no grant credits it, so a list that held it could
// never be collected whole.
RewardWithAmount ReadRewardWithAmount(const engine::JsonValue& entry);
// A list of them.
std::vector<RewardWithAmount> ReadRewardList(const engine::JsonValue& list);

} // namespace vexium
