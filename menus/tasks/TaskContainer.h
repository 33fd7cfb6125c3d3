#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/tasks/DailyWeeklyTask.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"

#include <functional>
#include <memory>
#include <utility>

namespace vexium {

class ChapterChest;
class NavigationController;

// One row of the tasks popup: the task's name, points and progress, and one action. A finished task
// is claimed onto its bar; an open one is skipped for a rewarded ad while skips are allowed, or its
// go-now button leads to the page where it is done.
class TaskContainer : public engine::Component {
public:
    static constexpr int Ready = engine::Animator::StringToHash("Ready");

    struct SceneObjects {
        engine::Ref<engine::Text> xpText;
        engine::Ref<engine::Text> descriptionText;
        engine::Ref<engine::GameObject> claimedCheckmark;
        engine::Ref<engine::GameObject> claimButton;
        engine::Ref<engine::GameObject> goNowButton;
        engine::Ref<engine::GameObject> skipButton;
        engine::Ref<engine::Text> progressText;
        // The full bar, and the partial one scaled in x.
        engine::Ref<engine::GameObject> progressFilled;
        engine::Ref<engine::GameObject> progressFill;
        engine::Ref<engine::Animator> animator;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetChannels(std::shared_ptr<IntEventChannelSO> onDailyWeeklyValueChangedChannel,
                     std::shared_ptr<IntEventChannelSO> updateBadgesChannel) {
        onDailyWeeklyValueChangedChannel_ = std::move(onDailyWeeklyValueChangedChannel);
        updateBadgesChannel_ = std::move(updateBadgesChannel);
    }

    // Shows `t` of the daily or weekly set. `actionClaimed` runs after a claim or a skip, `actionClose`
    // after a go-now.
    void Activate(const DailyWeeklyTask& t, bool isWeekly, std::function<void()> actionClaimed,
                  std::function<void()> actionClose, engine::Ref<NavigationController> navigationController,
                  engine::Ref<ChapterChest> chapterChest);

    // The row's buttons.
    void Claim();
    void GoNow();
    void Skip();
    // The skip ad was watched to the end: the task is claimed and skips wait for their cooldown.
    void SkipCallBack();

    const DailyWeeklyTask& Task() const { return task_; }
    bool IsWeekly() const { return isWeekly_; }

private:
    // Claims the task, reports how (`by`: "completion" or "ad") and tells the badges and the header.
    void ClaimTask(const char* by);

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> onDailyWeeklyValueChangedChannel_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::function<void()> actionClaimed_;
    std::function<void()> actionClose_;
    DailyWeeklyTask task_;
    bool isWeekly_ = false;
    engine::Ref<NavigationController> navigationController_;
    engine::Ref<ChapterChest> chapterChest_;
};

} // namespace vexium
