#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/tasks/DailyWeeklyTaskRewardsSO.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace vexium {

class RewardPopUpReward;

// The points bar of the tasks popup: the list's points fill it, and five chests along it open at 20,
// 40, 60, 80 and 100 points. Only the earliest reached chest not yet claimed can be claimed, so the
// chests are taken in order; each grants through the reward popup.
class DailyWeeklyTasksRewardsPanel : public engine::Component {
public:
    static constexpr int Idle = engine::Animator::StringToHash("Idle");
    static constexpr int kChests = DailyWeeklyTaskRewardsSO::kChests;

    // One of the four small chests, which show their first reward.
    struct Milestone {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Text> amount;
        engine::Ref<engine::Image> image;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> claimed;
    };
    struct SceneObjects {
        std::array<Milestone, 4> rewards;
        engine::Ref<engine::Button> rewardFiveButton;
        engine::Ref<engine::Animator> rewardFiveAnimator;
        engine::Ref<engine::Image> rewardFiveImage;
        // Entry 0 for the daily bar, entry 1 for the weekly bar.
        std::array<std::string, 2> rewardFiveSpritesClosed;
        std::array<std::string, 2> rewardFiveSpritesOpened;
        // The bar's fill, scaled in x.
        engine::Ref<engine::GameObject> progressFill;
        engine::Ref<RewardPopUpReward> rewardPopUpReward;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetRewards(std::shared_ptr<const DailyWeeklyTaskRewardsSO> rewards) {
        dailyWeeklyTaskRewardsSo_ = std::move(rewards);
    }

    // Shows the bar of the daily or weekly list.
    void UpdateUI(bool isWeekly);
    // A task of the list was claimed: the bar is redrawn.
    void TaskClaimed(bool isWeekly);
    // The chest buttons, 0 to 4, of the list shown.
    void ClaimRewardByIndex(int index);
    void UpdateBar(bool isWeekly);
    void UpdateRewardsState(bool isWeekly);

    bool IsWeekly() const { return isWeekly_; }

private:
    SceneObjects scene_;
    std::shared_ptr<const DailyWeeklyTaskRewardsSO> dailyWeeklyTaskRewardsSo_;
    bool isWeekly_ = false;
};

} // namespace vexium
