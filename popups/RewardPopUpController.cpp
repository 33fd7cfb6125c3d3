#include "popups/RewardPopUpController.h"

#include "core/utilities/ArgumentException.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "popups/RewardGrantTable.h"
#include "popups/RewardIconPool.h"
#include "popups/RewardPopUpReward.h"

#include <algorithm>
#include <string>
#include <utility>

namespace vexium {

void RewardPopUpController::Awake() {
    SingletonComponent::Awake();
    if (I() != this) {
        return;
    }
    rewardContainers_.emplace(RewardIconPoolActions(GetWorld(), scene_.center, scene_.rewardTemplate));
}

void RewardPopUpController::ShowRewardPopup(std::vector<RewardWithAmount> rewards,
                                            CollectedDelegate collectedDelegate) {
    Enqueue({std::move(rewards), std::move(collectedDelegate), false});
}

void RewardPopUpController::ShowSilentRewardPopup(std::vector<RewardWithAmount> rewards,
                                                  CollectedDelegate collectedDelegate) {
    Enqueue({std::move(rewards), std::move(collectedDelegate), true});
}

void RewardPopUpController::ShowRewardPopup(RewardWithAmount reward, CollectedDelegate collectedDelegate) {
    if (RewardPopUpController* const popup = I()) {
        popup->ShowRewardPopup(std::vector<RewardWithAmount>{reward}, std::move(collectedDelegate));
    }
}

void RewardPopUpController::Enqueue(Show show) {
    if (open_) {
        waiting_.push_back(std::move(show));
        return;
    }
    Open(std::move(show));
}

void RewardPopUpController::Open(Show show) {
    SetShown(scene_.wrapper, true);
    open_ = true;
    collectedDelegate_ = std::move(show.collectedDelegate);
    rewards_ = std::move(show.rewards);
    isSilent_ = show.isSilent;
    ReleaseIcons();
    // Each show's icons are new copies of the template.
    if (rewardContainers_) {
        rewardContainers_->Clear();
    }
    StopRoutine(revealRoutine_);
    revealRoutine_ = StartRoutine(Reveal());
}

engine::Routine RewardPopUpController::Reveal() {
    // By index: a collect may end the reveal, never the list it walks.
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        RewardPopUpReward* const icon = rewardContainers_ ? rewardContainers_->Get() : nullptr;
        if (icon != nullptr) {
            icon->Display(rewards_[i]);
            rewardContainersToRelease_.emplace_back(icon);
            ArrangeIcons();
        }
        co_await engine::WaitForSeconds(RevealStep);
    }
}

void RewardPopUpController::CollectRewards() {
    if (!open_) {
        return;
    }
    // No icon joins a popup whose rewards are gone.
    StopRoutine(revealRoutine_);
    const std::vector<RewardWithAmount> collected = rewards_;
    for (const RewardWithAmount& reward : collected) {
        CollectReward(reward);
    }
    // An empty list closes as a full one does.
    ReleaseIcons();
    SetShown(scene_.wrapper, false);
    open_ = false;
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
    if (collectedDelegate_) {
        const CollectedDelegate action = collectedDelegate_;
        action();
    }
    // The action may have opened a popup of its own; the waiting shows follow that one.
    if (!open_ && !waiting_.empty()) {
        Show next = std::move(waiting_.front());
        waiting_.pop_front();
        Open(std::move(next));
    }
}

void RewardPopUpController::CollectReward(const RewardWithAmount& reward) {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    try {
        RewardGrantTable::Grant(reward, isSilent_);
    } catch (const ArgumentOutOfRangeException& error) {
        // The reward files refuse such a kind; one that came from code is skipped, so the entries
        // after it, the badges and the action still follow.
        engine::Log::Error("RewardPopUpController: skipped a reward that cannot be granted (" +
                           error.ParamName() + ")");
    }
    ReleaseIcons();
    SetShown(scene_.wrapper, false);
}

void RewardPopUpController::ReleaseIcons() {
    if (rewardContainers_) {
        ReleaseRewardIcons(*rewardContainers_, rewardContainersToRelease_);
    }
    rewardContainersToRelease_.clear();
}

void RewardPopUpController::ArrangeIcons() {
    ArrangeRewardIcons(rewardContainersToRelease_, {IconsPerRow, IconSpacing, RowSpacing});
}

std::vector<const RewardPopUpReward*> RewardPopUpController::ShownRewards() const {
    return LiveRewardIcons(rewardContainersToRelease_);
}

} // namespace vexium
