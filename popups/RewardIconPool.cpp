#include "popups/RewardIconPool.h"

#include "core/pooling/TemplatePoolActions.h"
#include "popups/RewardPopUpReward.h"

namespace vexium {

engine::ObjectPool<RewardPopUpReward>::Actions
RewardIconPoolActions(engine::World& world, const engine::Ref<engine::GameObject>& center,
                      const engine::Prefab& rewardTemplate) {
    return TemplatePoolActions<RewardPopUpReward>(world, center, rewardTemplate);
}

std::vector<const RewardPopUpReward*>
LiveRewardIcons(const std::vector<engine::Ref<RewardPopUpReward>>& shown) {
    std::vector<const RewardPopUpReward*> live;
    for (const engine::Ref<RewardPopUpReward>& icon : shown) {
        if (const RewardPopUpReward* const existing = icon.Get()) {
            live.push_back(existing);
        }
    }
    return live;
}

} // namespace vexium
