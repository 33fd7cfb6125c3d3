#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "core/types/RewardWithAmount.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>
#include <optional>
#include <vector>

namespace vexium {

class RewardPopUpReward;
class StoreGachaComboController;

// The screen a drawn box opens on: the chest of its kind, then its shards revealed one by one, then
// the buttons to collect them or, while rerolls are left, to reroll the box for a rewarded ad. Only
// weapon and augment shards come out of a box; collecting credits them through their owners.
class GachaOpeningController : public engine::Component {
public:
    static constexpr double kRevealDelaySeconds = 1.0;
    static constexpr double kRevealStepSeconds = 0.3;
    static constexpr int IconsPerRow = 5;
    static constexpr float IconSpacing = 180.0f;
    static constexpr float RowSpacing = 240.0f;

    // Shows the screen for a drawn box.
    void OpeningSequence(const std::vector<RewardWithAmount>& rewards, bool isSecret, int availableRerolls);
    // Credits the shown box and closes the screen; nothing while it is closed.
    void CollectRewards();
    // Asks for the reroll ad.
    void Reroll();
    // Closes the screen without crediting (a reroll was granted).
    void Hide();

    bool IsOpen() const;
    bool IsRevealRunning() const { return IsRoutineRunning(delayRoutine_); }
    const std::vector<RewardWithAmount>& Rewards() const { return rewards_; }
    std::vector<const RewardPopUpReward*> ShownRewards() const;

    struct SceneObjects {
        // The screen's visible root.
        engine::Ref<engine::GameObject> screen;
        engine::Ref<engine::GameObject> actionButtons, rerollButton, secretChest, labChest;
        engine::Ref<engine::Text> rerollsLeftText;
        // Parent and middle of the icons.
        engine::Ref<engine::GameObject> center;
        engine::Prefab rewardTemplate;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetComboController(StoreGachaComboController& combo);

protected:
    void Awake() override;

private:
    engine::Routine RevealRoutine();
    void ReleaseIcons();
    void ArrangeIcons();
    void Grant(const RewardWithAmount& reward) const;

    SceneObjects scene_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    engine::Ref<StoreGachaComboController> storeGachaComboController_;
    std::vector<RewardWithAmount> rewards_;
    std::optional<engine::ObjectPool<RewardPopUpReward>> rewardContainers_;
    std::vector<engine::Ref<RewardPopUpReward>> rewardContainersToRelease_;
    engine::RoutineHandle delayRoutine_;
};

} // namespace vexium
