#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/services/SingletonComponent.h"
#include "core/types/RewardWithAmount.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexium {

class RewardPopUpReward;

// The menu's shared reward popup. A screen hands it a list of rewards and what to do once they are
// collected; the popup shows one icon per entry, one every RevealStep seconds of game time, and its
// collect button credits every entry through the reward grant table (normally, or silently for the
// silent show), raises the badge update channel with 0 and runs the action.
//
// A show while the popup is open waits for the open one's collect and then opens, so no list is lost
// uncredited; shows waiting behind it open in the order they came.
class RewardPopUpController : public SingletonComponent<RewardPopUpController> {
public:
    using CollectedDelegate = std::function<void()>;

    static constexpr double RevealStep = 0.3;
    // How the icons stand round the centre: this many to a row, this far apart (canvas units).
    static constexpr int IconsPerRow = 4;
    static constexpr float IconSpacing = 200.0f;
    static constexpr float RowSpacing = 250.0f;

    struct SceneObjects {
        // The popup's visible root.
        engine::Ref<engine::GameObject> wrapper;
        // Parent and middle of the icons.
        engine::Ref<engine::GameObject> center;
        // The icon: an object with a RewardPopUpReward.
        engine::Prefab rewardTemplate;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    void ShowRewardPopup(std::vector<RewardWithAmount> rewards, CollectedDelegate collectedDelegate);
    void ShowSilentRewardPopup(std::vector<RewardWithAmount> rewards, CollectedDelegate collectedDelegate);
    // A one-entry list on the popup in use; nothing without one.
    static void ShowRewardPopup(RewardWithAmount reward, CollectedDelegate collectedDelegate);

    // The collect button. Credits the shown list, hides the popup, raises the badge channel and runs
    // the action; then opens the next waiting show. Nothing while the popup is not open, so a second
    // tap credits nothing twice.
    void CollectRewards();

    // What the popup holds, for tests and logs.
    bool IsOpen() const { return open_; }
    bool IsRevealRunning() const { return IsRoutineRunning(revealRoutine_); }
    const std::vector<RewardWithAmount>& Rewards() const { return rewards_; }
    bool IsSilent() const { return isSilent_; }
    std::size_t WaitingShows() const { return waiting_.size(); }
    std::vector<const RewardPopUpReward*> ShownRewards() const;

protected:
    RewardPopUpController& GetCurrentInstance() override { return *this; }
    void Awake() override;

private:
    struct Show {
        std::vector<RewardWithAmount> rewards;
        CollectedDelegate collectedDelegate;
        bool isSilent = false;
    };

    void Enqueue(Show show);
    void Open(Show show);
    engine::Routine Reveal();
    void CollectReward(const RewardWithAmount& reward);
    void ReleaseIcons();
    void ArrangeIcons();

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::vector<RewardWithAmount> rewards_;
    std::optional<engine::ObjectPool<RewardPopUpReward>> rewardContainers_;
    std::vector<engine::Ref<RewardPopUpReward>> rewardContainersToRelease_;
    CollectedDelegate collectedDelegate_;
    bool isSilent_ = false;
    bool open_ = false;
    std::deque<Show> waiting_;
    engine::RoutineHandle revealRoutine_;
};

} // namespace vexium
