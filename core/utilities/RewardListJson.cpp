#include "core/utilities/RewardListJson.h"

#include "core/utilities/JsonEnumField.h"

namespace vexium {

RewardWithAmount ReadRewardWithAmount(const engine::JsonValue& entry) {
    RewardWithAmount reward;
    const engine::JsonValue type = entry["type"];
    reward.type = JsonEnumField<RewardTypes>(type);
    if (reward.type == RewardTypes::Experience) {
        type.Fail("Experience cannot be granted as a reward");
    }
    reward.amount = entry["amount"].IntIn(1, kMaxRewardAmount);
    reward.isLvlReward = entry.BoolOr("isLvlReward", false);
    return reward;
}

std::vector<RewardWithAmount> ReadRewardList(const engine::JsonValue& list) {
    std::vector<RewardWithAmount> rewards;
    for (const engine::JsonValue& entry : list.Elements()) {
        rewards.push_back(ReadRewardWithAmount(entry));
    }
    return rewards;
}

} // namespace vexium
