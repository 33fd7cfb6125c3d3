#include "popups/RewardIconPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "popups/RewardPopUpReward.h"

namespace vexium {

engine::ObjectPool<RewardPopUpReward>::Actions
RewardIconPoolActions(engine::World& world, const engine::Ref<engine::GameObject>& center,
                      const engine::Prefab& rewardTemplate) {
    engine::ObjectPool<RewardPopUpReward>::Actions actions;
    actions.create = [&world, &center, &rewardTemplate]() -> RewardPopUpReward* {
        engine::GameObject* const parentObject = center.Get();
        if (parentObject == nullptr || !rewardTemplate.IsValid()) {
            return nullptr;
        }
        engine::Transform& parent = parentObject->GetTransform();
        engine::GameObject& icon =
            world.Instantiate(rewardTemplate, parent.Position(), engine::Quaternion::Identity(), &parent);
        return icon.GetComponent<RewardPopUpReward>();
    };
    actions.onGet = [](RewardPopUpReward& icon) { icon.GetGameObject().SetActive(true); };
    actions.onRelease = [](RewardPopUpReward& icon) { icon.GetGameObject().SetActive(false); };
    actions.onDestroy = [&world](RewardPopUpReward& icon) { world.Destroy(icon.GetGameObject()); };
    return actions;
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
