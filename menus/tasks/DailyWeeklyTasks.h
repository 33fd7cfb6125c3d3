#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "data/tasks/DailyWeeklyTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/render/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace vexium {

class ChapterChest;
class DailyWeeklyTasksRewardsPanel;
class NavigationController;
class TaskContainer;

// The daily and weekly tasks popup, from account level 3: the list chosen by the toggle (daily when
// it opens), finished tasks first, open ones next and claimed ones last, its points bar with the five
// chests, the time until the list is renewed, and a red dot on each side of the toggle while that
// list has a task or a chest to claim. The component sits above the popup's own object, which Show
// and Hide turn on and off; the rows are rebuilt from the task owner's record on every view change
// and after every claim.
class DailyWeeklyTasks : public SingletonComponent<DailyWeeklyTasks> {
public:
    static constexpr int IsWeekly = engine::Animator::StringToHash("IsWeekly");
    static constexpr std::size_t kPoolCapacity = 10;
    static constexpr std::size_t kPoolMaximum = 10000;
    static constexpr std::string_view RefreshPrefix = "Refresh in: ";
    // How the rows stack in the list (canvas units).
    static constexpr float RowHeight = 190.0f;
    static constexpr float RowGap = 16.0f;

    struct SceneObjects {
        // The popup's visible root, hidden until Show().
        engine::Ref<engine::GameObject> popup;
        engine::Ref<DailyWeeklyTasksRewardsPanel> dailyWeeklyTasksRewardsPanel;
        engine::Ref<engine::Text> headerText;
        engine::Ref<engine::Text> timeText;
        engine::Ref<engine::Animator> toggleViewAnimator;
        engine::Ref<engine::ScrollRect> scrollRect;
        // The parent of the rows, and the row: an object with a TaskContainer.
        engine::Ref<engine::GameObject> content;
        engine::Prefab taskContainer;
        engine::Ref<engine::GameObject> dailyBadge;
        engine::Ref<engine::GameObject> weeklyBadge;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    // Where the go-now buttons lead: the bottom bar's pages and the chapter chest.
    void SetDestinations(engine::Ref<NavigationController> navigationController,
                         engine::Ref<ChapterChest> chapterChest) {
        navigationController_ = std::move(navigationController);
        chapterChest_ = std::move(chapterChest);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    // The home page's tasks button: opens the popup on the daily list.
    void Show();
    // The close button, and the end of every go-now.
    void Hide();
    // The toggle: false shows the daily list, true the weekly one.
    void ToggleView(bool toggle);

    // Remembers the task and asks for the skip ad; without a connection the toast says so instead.
    static void SetDailyWeeklyTaskSkipped(const DailyWeeklyTask& task);
    // The skip ad was watched to the end: the remembered task's row claims it.
    static void AdWatchedCallback();

    // The badge update channel's listener; the value is ignored.
    void CheckBadgesStatus(int val);
    void UpdateToggleView(bool isInit);
    void InstantiateItems(const std::vector<DailyWeeklyTask>& tasksList);

    bool IsShown() const;
    bool IsWeeklyShown() const { return isWeekly_; }
    // The rows shown, in order, for tests.
    std::vector<const TaskContainer*> Rows() const;
    const std::optional<DailyWeeklyTask>& SkippedTask() const { return skippedDailyWeeklyTask_; }

protected:
    DailyWeeklyTasks& GetCurrentInstance() override { return *this; }
    void OnDisable() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::ObjectPool<TaskContainer>& Pool();

    SceneObjects scene_;
    engine::Ref<NavigationController> navigationController_;
    engine::Ref<ChapterChest> chapterChest_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::optional<engine::ObjectPool<TaskContainer>> pool_;
    std::vector<engine::Ref<TaskContainer>> taskContainerItemControllers_;
    std::optional<DailyWeeklyTask> skippedDailyWeeklyTask_;
    bool isWeekly_ = false;
    bool subscribed_ = false;
};

} // namespace vexium
