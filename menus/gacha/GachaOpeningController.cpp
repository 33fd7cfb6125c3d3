/*
 * Runs the screen of an opened box: it copies the drawn rewards, reveals an icon for each in a
 * timed routine, and credits them when the player collects. The routine and the collect share
 * rewards_, while rewardContainersToRelease_ holds the icons given out so far. Opening, collecting
 * and hiding each stop delayRoutine_, which would otherwise go on adding icons to a screen that
 * has moved on. Without the pool made in Awake the reveal keeps its timing but shows no icons.
 */
#include "menus/gacha/GachaOpeningController.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/ArgumentException.h"
#include "core/utilities/EnumExtensions.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/augments/AugmentsDataController.h"
#include "data/weapons/WeaponDataController.h"
#include "engine/ui/RectTransform.h"
#include "menus/gacha/StoreGachaComboController.h"
#include "menus/store/StorePurchase.h"
#include "online/Advertisement.h"
#include "popups/RewardIconPool.h"
#include "popups/RewardPopUpReward.h"
#include "popups/RewardToShardHelper.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

#include <algorithm>
#include <string>

namespace vexium {

void GachaOpeningController::SetComboController(StoreGachaComboController& combo) {
    storeGachaComboController_ = combo;
}

void GachaOpeningController::Awake() {
    // The pool is built from scene_, so SetSceneObjects has to come before Awake.
    rewardContainers_.emplace(RewardIconPoolActions(GetWorld(), scene_.center, scene_.rewardTemplate));
}

bool GachaOpeningController::IsOpen() const {
    // An unset screen counts as closed, which also makes CollectRewards grant nothing.
    const engine::GameObject* const screen = scene_.screen.Get();
    return screen != nullptr && screen->ActiveSelf();
}

void GachaOpeningController::OpeningSequence(const std::vector<RewardWithAmount>& rewards, bool isSecret,
                                             int availableRerolls) {
    SetShown(scene_.screen, true);
    rewards_.clear();
    // Both chests are hidden first, so the one from the last box can't stay on beside the new one.
    SetShown(scene_.secretChest, false);
    SetShown(scene_.labChest, false);
    SetShown(scene_.actionButtons, false);
    SetShown(scene_.rerollButton, availableRerolls >= 1);
    SetText(scene_.rerollsLeftText, "Available: x" + std::to_string(availableRerolls));
    SetShown(isSecret ? scene_.secretChest : scene_.labChest, true);
    for (const RewardWithAmount& reward : rewards) {
        rewards_.push_back({reward.type, reward.amount, false});
    }
    // The last box's icons go back to the pool before it is cleared, while the list still knows
    // them.
    ReleaseIcons();
    // Each box's icons are new copies of the template.
    if (rewardContainers_) {
        rewardContainers_->Clear();
    }
    // A reveal still running from an earlier box would walk the new rewards_ as well.
    StopRoutine(delayRoutine_);
    delayRoutine_ = StartRoutine(RevealRoutine());
}

engine::Routine GachaOpeningController::RevealRoutine() {
    co_await engine::WaitForSeconds(kRevealDelaySeconds);
    // By index: a collect may end the reveal, never the list it walks.
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        RewardPopUpReward* const icon = rewardContainers_ ? rewardContainers_->Get() : nullptr;
        if (icon != nullptr) {
            icon->Display(rewards_[i]);
            rewardContainersToRelease_.emplace_back(icon);
            ArrangeIcons();
        }
        // The wait is kept even when no icon came, so five rewards take 1.0 + 5 * 0.3 = 2.5
        // seconds before the buttons show.
        co_await engine::WaitForSeconds(kRevealStepSeconds);
    }
    SetShown(scene_.actionButtons, true);
}

void GachaOpeningController::CollectRewards() {
    store_purchase::PlayClick();
    if (!IsOpen()) {
        return;
    }
    StopRoutine(delayRoutine_);
    // Takes the whole box, shards not yet revealed included. Emptying rewards_ before the first
    // grant means a second collect set off by a grant finds nothing left to credit.
    const std::vector<RewardWithAmount> collected = rewards_;
    rewards_.clear();
    for (const RewardWithAmount& reward : collected) {
        Grant(reward);
    }
    // Closed before the combo, the badges and the tutorial are told, so they react with the shards
    // handled and the screen gone.
    Hide();
    if (StoreGachaComboController* const combo = storeGachaComboController_.Get()) {
        combo->ReceiveInput();
    }
    if (updateBadgesChannel_ != nullptr) {
        updateBadgesChannel_->RaiseEvent(0);
    }
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    if (tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() == 2 &&
        tutorialEvent_ != nullptr) {
        tutorialEvent_->RaisedEvent(TutorialTriggerCodes::LabBoxCollected);
    }
}

void GachaOpeningController::Reroll() {
    store_purchase::PlayClick();
    if (store_purchase::HasInternetOrSay()) {
        // Nothing here closes the screen or clears rewards_, so the box can still be collected
        // until a reroll is granted.
        Advertisement::ShowRewardedAd(RewardedAdPlacements::KRvRerollGachaBox);
    }
}

void GachaOpeningController::Hide() {
    // Stopped before the icons are released, so the reveal can't add another afterwards. rewards_
    // stays filled, but CollectRewards ignores it once the screen is closed.
    StopRoutine(delayRoutine_);
    ReleaseIcons();
    SetShown(scene_.screen, false);
}

void GachaOpeningController::Grant(const RewardWithAmount& reward) const {
    if (RewardToShardHelper::IsWeaponShard(reward.type)) {
        if (WeaponDataController* const weapons = WeaponDataController::I()) {
            weapons->AddWeaponShard(RewardToShardHelper::WeaponRewardShardToAugmentType(reward.type),
                                    reward.amount, false);
        }
        return;
    }
    if (RewardToShardHelper::IsAugmentShard(reward.type)) {
        if (AugmentsDataController* const augments = AugmentsDataController::I()) {
            augments->AddAugmentShard(RewardToShardHelper::AugmentRewardShardToAugmentType(reward.type),
                                      reward.amount, false);
        }
        return;
    }
    throw ArgumentOutOfRangeException("Type: " + EnumExtensions::NameOf(reward.type),
                                      static_cast<long long>(reward.type), "Not a shard");
}

void GachaOpeningController::ReleaseIcons() {
    if (rewardContainers_) {
        ReleaseRewardIcons(*rewardContainers_, rewardContainersToRelease_);
    }
    // Cleared last, as the release above needs the list to know which icons to give back.
    rewardContainersToRelease_.clear();
}

void GachaOpeningController::ArrangeIcons() {
    ArrangeRewardIcons(rewardContainersToRelease_, {IconsPerRow, IconSpacing, RowSpacing});
}

std::vector<const RewardPopUpReward*> GachaOpeningController::ShownRewards() const {
    return LiveRewardIcons(rewardContainersToRelease_);
}

} // namespace vexium
