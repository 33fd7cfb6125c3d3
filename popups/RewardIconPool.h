#pragma once

#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"

#include <vector>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace vexium {

class RewardPopUpReward;

// How a reward screen's pool of icons makes and lets go of them: an icon is made from the
// template under the centre, shows when taken, hides when handed back, and is destroyed when
// the pool lets it go, so a reveal does not leave its icons behind. The centre and template are
// read when an icon is made, so they must live as long as the pool (members of the same screen).
engine::ObjectPool<RewardPopUpReward>::Actions
RewardIconPoolActions(engine::World& world, const engine::Ref<engine::GameObject>& center,
                      const engine::Prefab& rewardTemplate);

// The icons of a reveal that still exist, in the order they were shown.
std::vector<const RewardPopUpReward*>
LiveRewardIcons(const std::vector<engine::Ref<RewardPopUpReward>>& shown);

// Hands every shown icon that still exists back to the pool and forgets them all.
void ReleaseRewardIcons(engine::ObjectPool<RewardPopUpReward>& pool,
                        std::vector<engine::Ref<RewardPopUpReward>>& shown);

// How a reveal lays its icons out: rows of at most `perRow`, each row centred, the rows centred
// on the screen's centre.
struct RewardIconGrid {
    int perRow = 1;
    float spacing = 0.0f;
    float rowSpacing = 0.0f;
};
void ArrangeRewardIcons(const std::vector<engine::Ref<RewardPopUpReward>>& shown, RewardIconGrid grid);

} // namespace vexium
