#pragma once

#include "data/locations/ChapterChestSO.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/ui/SnapScroll.h"
#include "engine/ui/Text.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexium {

class RewardPopUpReward;

// The chapter-chest popup: the whole track in a carousel centred on the current chest, the current
// chest's rewards, and either its claim button or what it still asks for. A claim counts the chest,
// hands its rewards to the reward popup (credited silently on collect) and moves on to the next
// chest. The component sits on the popup's own object, hidden until Show.
class ChapterChest : public engine::Component {
public:
    // How the reward icons of the current chest stand round the centre (canvas units).
    static constexpr float IconSpacing = 190.0f;
    // The room between two chests of the carousel (canvas units).
    static constexpr float TrackSpacing = 30.0f;

    struct SceneObjects {
        // The panel with the texts, the rewards and the buttons.
        engine::Ref<engine::GameObject> popupContainer;
        // What the current chest asks for.
        engine::Ref<engine::Text> description;
        // Shown instead of the claim button while the chest cannot be claimed.
        engine::Ref<engine::Text> conditionToClaimText;
        engine::Ref<engine::GameObject> claimButton;
        // The carousel; its content is the parent of the track's chests.
        engine::Ref<engine::SnapScroll> snapView;
        engine::Ref<engine::GameObject> viewScroll;
        // One chest of the track: an object with a ChapterRewardItem.
        engine::Prefab chapterRewardItem;
        // Parent and middle of the reward icons.
        engine::Ref<engine::GameObject> rewardsCenter;
        // The reward icon: an object with a RewardPopUpReward.
        engine::Prefab rewardTemplate;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // Opens the popup on the current chest, the carousel placed on it at once.
    void Show();
    // The claim button.
    void Claim();
    // The close button.
    void Close();

    // What the popup shows, for tests.
    int CurrentChestIndex() const { return claimedChestIndex_; }
    const std::vector<RewardWithAmount>& Rewards() const { return rewards_; }
    std::vector<const RewardPopUpReward*> ShownRewards() const;

protected:
    void Start() override;

private:
    // The track's chests in the carousel, made once.
    void BuildTrack();
    void UpdateUI(bool isShow);
    void ReleaseIcons();
    engine::ObjectPool<RewardPopUpReward>& Icons();

    SceneObjects scene_;
    int claimedChestIndex_ = 0;
    std::vector<RewardWithAmount> rewards_;
    std::optional<engine::ObjectPool<RewardPopUpReward>> rewardContainers_;
    std::vector<engine::Ref<RewardPopUpReward>> rewardContainersToRelease_;
    bool trackBuilt_ = false;
};

} // namespace vexium
