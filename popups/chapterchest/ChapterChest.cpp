/*
 * Runs the chapter-chest popup from the player's claimed count. Show and Start both make sure the
 * carousel is built, and UpdateUI then derives the current chest, its texts, reward icons and
 * claim state from the services each time. Claim records the chest, passes its rewards to the
 * reward popup and calls UpdateUI again, which moves everything to the next chest. The rewards_
 * list and the icon list always describe the chest of the last completed refresh, so the order of
 * steps in Claim matters.
 */
#include "popups/chapterchest/ChapterChest.h"

#include "core/services/ServicesContainer.h"
#include "core/utilities/SceneObjectHelpers.h"
#include "data/hub/DataController.h"
#include "data/locations/LocationsDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "flow/playback/AudioManager.h"
#include "popups/RewardIconPool.h"
#include "popups/RewardPopUpController.h"
#include "popups/RewardPopUpReward.h"
#include "popups/chapterchest/ChapterChestRule.h"
#include "popups/chapterchest/ChapterRewardItem.h"

#include <cstddef>
#include <string>

namespace vexium {

namespace {

// The raw pointer does not keep the track alive; callers use it within one call and do not store
// it.
const ChapterChestSO* ChestTrack(const LocationsDataService* locations) {
    return locations != nullptr ? locations->GetChapterChestSO().get() : nullptr;
}

} // namespace

void ChapterChest::Start() {
    BuildTrack();
}

void ChapterChest::BuildTrack() {
    if (trackBuilt_) {
        return;
    }
    // Set before the checks, so a failed build is logged once and not tried again, and Start adds
    // no second set of chests after Show has built them.
    trackBuilt_ = true;
    const ChapterChestSO* const track = ChestTrack(ServicesContainer::GetService<LocationsDataService>());
    engine::GameObject* const parent = scene_.viewScroll.Get();
    if (track == nullptr || parent == nullptr || !scene_.chapterRewardItem.IsValid()) {
        engine::Log::Error("ChapterChest: no chest track, or no place for it, to show");
        return;
    }
    for (const ChapterChestItem& chest : track->chapterChestItems) {
        engine::GameObject& item =
            GetWorld().Instantiate(scene_.chapterRewardItem, parent->GetTransform().Position(),
                                   engine::Quaternion::Identity(), &parent->GetTransform());
        if (ChapterRewardItem* const shown = item.GetComponent<ChapterRewardItem>()) {
            shown->Display(chest.amountToKill, chest.chapterNumber, chest.isLastOneInChapter);
        }
    }
    // Laid out only after the loop, when the carousel's content holds every chest.
    if (engine::SnapScroll* const snap = scene_.snapView.Get()) {
        snap->LayoutPanels(TrackSpacing);
    }
}

void ChapterChest::Show() {
    GetGameObject().SetActive(true);
    // The panels must exist before UpdateUI places the carousel on one of them.
    BuildTrack();
    SetShown(scene_.popupContainer, false);
    UpdateUI(true);
}

void ChapterChest::Claim() {
    if (AudioManager* const audio = AudioManager::I()) {
        audio->ClickFX();
    }
    if (DataController* const hub = DataController::I()) {
        // Counted before the refresh below, which reads the claimed count again to find the next
        // chest.
        hub->SubmitChapterChestClaimed();
    }
    SetShown(scene_.popupContainer, false);
    if (RewardPopUpController* const popup = RewardPopUpController::I()) {
        // Must come before UpdateUI, which overwrites rewards_ with the next chest's rewards; the
        // other way round, the popup would receive the wrong list.
        popup->ShowSilentRewardPopup(rewards_, nullptr);
    }
    UpdateUI(false);
}

void ChapterChest::Close() {
    GetGameObject().SetActive(false);
}

void ChapterChest::UpdateUI(bool isShow) {
    const LocationsDataService* const locations = ServicesContainer::GetService<LocationsDataService>();
    const ChapterChestSO* const track = ChestTrack(locations);
    const DataController* const hub = DataController::I();
    // An empty track is refused here because CurrentIndex returns 0 for it, which would index past
    // the end below. Show and Claim have already hidden the panel, so it stays hidden on this
    // path.
    if (track == nullptr || track->chapterChestItems.empty() || hub == nullptr) {
        engine::Log::Error("ChapterChest: the chest track or the player's records are missing");
        return;
    }
    const int claimed = hub->Progress().ClaimedChestChapters;
    claimedChestIndex_ = ChapterChestRule::CurrentIndex(*track, claimed);
    const ChapterChestItem& item = track->chapterChestItems[static_cast<std::size_t>(claimedChestIndex_)];
    const std::string chapter = std::to_string(item.chapterNumber);
    const std::string kills = std::to_string(item.amountToKill);
    SetText(scene_.description,
            item.isLastOneInChapter ? "Clear Ch. " + chapter : "Kill more than " + kills + " enemies");

    // Hidden pooled icons go; the shown ones are handed back and reused in the order of the list.
    Icons().Clear();
    rewards_ = item.reward;
    ReleaseIcons();
    int slot = 0;
    // Centres the row: three rewards give a middle of 1 and positions -190, 0 and 190; two give
    // 0.5 and positions -95 and 95.
    const float middle = (static_cast<float>(rewards_.size()) - 1.0f) * 0.5f;
    for (const RewardWithAmount& reward : rewards_) {
        RewardPopUpReward* const icon = Icons().Get();
        if (icon == nullptr) {
            // Only the icons stop here; rewards_ keeps the full list, so a claim still hands over
            // every reward.
            break;
        }
        icon->Display(reward);
        if (engine::RectTransform* const rect = icon->GetGameObject().GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({(static_cast<float>(slot) - middle) * IconSpacing, 0.0f});
        }
        rewardContainersToRelease_.emplace_back(icon);
        ++slot;
    }

    if (engine::SnapScroll* const snap = scene_.snapView.Get()) {
        if (isShow) {
            snap->SetStartingPanel(claimedChestIndex_);
        } else {
            snap->GoToPanel(claimedChestIndex_);
        }
    }

    const bool claimable = locations != nullptr &&
                           ChapterChestRule::IsClaimable(*track, claimed, locations->CountOpenLocations(),
                                                         locations->LocationsData());
    SetShown(scene_.claimButton, claimable);
    if (engine::Text* const condition = scene_.conditionToClaimText.Get()) {
        condition->GetGameObject().SetActive(!claimable);
        // The text is left alone for a claimable chest, since its object has just been hidden.
        if (!claimable) {
            condition->SetText(item.isLastOneInChapter ? "Clear Ch. " + chapter + " to claim"
                                                       : "Kill more than " + kills + " enemies to claim");
        }
    }
    SetShown(scene_.popupContainer, true);
}

void ChapterChest::ReleaseIcons() {
    for (const engine::Ref<RewardPopUpReward>& icon : rewardContainersToRelease_) {
        if (RewardPopUpReward* const shown = icon.Get()) {
            Icons().Release(*shown);
        }
    }
    // Emptied so that no icon goes back to the pool twice. References to icons that no longer
    // exist are dropped without a release.
    rewardContainersToRelease_.clear();
}

engine::ObjectPool<RewardPopUpReward>& ChapterChest::Icons() {
    // Created on first use because it needs the world and the scene objects; SetSceneObjects must
    // therefore run earlier, and a later call does not change an existing pool.
    if (!rewardContainers_) {
        rewardContainers_.emplace(
            RewardIconPoolActions(GetWorld(), scene_.rewardsCenter, scene_.rewardTemplate));
    }
    return *rewardContainers_;
}

std::vector<const RewardPopUpReward*> ChapterChest::ShownRewards() const {
    return LiveRewardIcons(rewardContainersToRelease_);
}

} // namespace vexium
