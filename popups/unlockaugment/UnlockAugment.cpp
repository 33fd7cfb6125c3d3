/*
 * Reveals newly unlocked augments as pooled cards, one after another. The unlock channel calls
 * Enable, which clears the previous opening and starts UnlockRoutine; that routine takes a card,
 * fills it, records it and lays out the whole set again before waiting. The list of recorded cards
 * is shared by the reveal, the layout and the next clean-up. Awake must have run before Enable,
 * because it builds the pool that Enable and the routine use directly.
 */
#include "popups/unlockaugment/UnlockAugment.h"

#include "core/services/ServicesContainer.h"
#include "data/augments/AugmentsDataController.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialControlService.h"
#include "tutorial/TutorialTriggerCodes.h"

namespace vexium {

void UnlockAugment::Awake() {
    engine::ObjectPool<UnlockAugmentItem>::Actions actions;
    // Runs when the pool needs a new card. It yields null when the centre object is gone or the
    // template has no UnlockAugmentItem, and the reveal ends on that null.
    actions.create = [this]() -> UnlockAugmentItem* {
        engine::GameObject* const center = center_.Get();
        if (center == nullptr) {
            return nullptr;
        }
        engine::Transform& parent = center->GetTransform();
        engine::GameObject& card = GetWorld().Instantiate(rewardTemplate_, parent.Position(),
                                                          engine::Quaternion::Identity(), &parent);
        return card.GetComponent<UnlockAugmentItem>();
    };
    actions.onGet = [](UnlockAugmentItem& card) { card.GetGameObject().SetActive(true); };
    actions.onRelease = [](UnlockAugmentItem& card) { card.GetGameObject().SetActive(false); };
    actions.onDestroy = [this](UnlockAugmentItem& card) { GetWorld().Destroy(card.GetGameObject()); };
    rewardContainers_.emplace(std::move(actions));
}

void UnlockAugment::OnEnable() {
    // Heard from the first enable until the popup goes, hidden or not.
    if (!listening_ && unlockAugmentEventTrigger_ != nullptr) {
        // OnEnable can run many times in the popup's life; the flag keeps the listener from being
        // added again on each one.
        unlockAugmentEventTrigger_->event.AddListener(this, &UnlockAugment::Enable);
        listening_ = true;
    }
}

// Undoes the registration made in OnEnable, so the channel, which is shared and may outlive the
// popup, does not keep calling a destroyed listener.
void UnlockAugment::OnDestroy() {
    if (listening_ && unlockAugmentEventTrigger_ != nullptr) {
        unlockAugmentEventTrigger_->event.RemoveListener(this, &UnlockAugment::Enable);
        listening_ = false;
    }
}

void UnlockAugment::Enable(const void* /*sender*/, std::vector<AugmentVariant> e) {
    if (engine::GameObject* const container = container_.Get()) {
        container->SetActive(true);
    }
    // Cards go back to the pool before the list is emptied, as the list is the only record of
    // which are in use. A card already destroyed is skipped.
    for (const engine::Ref<UnlockAugmentItem>& used : rewardContainersToRelease_) {
        if (UnlockAugmentItem* const card = used.Get()) {
            rewardContainers_->Release(*card);
        }
    }
    rewardContainersToRelease_.clear();
    rewardContainers_->Clear();
    // A reveal still running from an earlier unlock would go on adding its cards to the list just
    // cleared.
    StopRoutine(unlockRoutine_);
    unlockRoutine_ = StartRoutine(UnlockRoutine(std::move(e)));
}

// Common and any tier without a case of its own use the first frame.
const std::string& UnlockAugment::FrameOf(ItemTier tier) const {
    switch (tier) {
    case ItemTier::Rare:
        return typeSprites_[1];
    case ItemTier::Epic:
        return typeSprites_[2];
    case ItemTier::Legendary:
        return typeSprites_[3];
    default:
        return typeSprites_[0];
    }
}

// The list is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's list could dangle after the first wait.
engine::Routine UnlockAugment::UnlockRoutine(std::vector<AugmentVariant> augments) {
    for (const AugmentVariant& augment : augments) {
        UnlockAugmentItem* const card = rewardContainers_->Get();
        if (card == nullptr) {
            co_return;
        }
        const AugmentsDataController* const owner = AugmentsDataController::I();
        const std::string icon =
            owner != nullptr ? owner->GetAugmentSpriteByType(augment.Type) : std::string();
        card->Enable(FrameOf(augment.Tier), icon, augment.Name);
        // Recorded before PlaceCards, which lays out only the listed cards and needs the new one
        // in its count.
        rewardContainersToRelease_.emplace_back(card);
        PlaceCards();
        co_await engine::WaitForSecondsRealtime(kRevealSeconds);
    }
}

// Centres the rows as a block and each row on its own, so cards already shown shift as more
// arrive. With five cards, three per row and a 300 by 340 step, there are (5 + 2) / 3 = 2 rows at
// y 170 and -170. The first row has x -300, 0 and 300; the second holds two cards at -150 and 150.
void UnlockAugment::PlaceCards() {
    const int count = static_cast<int>(rewardContainersToRelease_.size());
    const int rows = (count + cardsPerRow_ - 1) / cardsPerRow_;
    for (int i = 0; i < count; ++i) {
        UnlockAugmentItem* const card = rewardContainersToRelease_[static_cast<std::size_t>(i)].Get();
        if (card == nullptr) {
            // A destroyed card still keeps its slot, so the others do not close the gap.
            continue;
        }
        const int row = i / cardsPerRow_;
        // Only the last row can be short; its card count is what remains after the full rows.
        const int inRow = row == rows - 1 ? count - row * cardsPerRow_ : cardsPerRow_;
        const float x =
            (static_cast<float>(i % cardsPerRow_) - static_cast<float>(inRow - 1) * 0.5f) * cardStep_.x;
        const float y = (static_cast<float>(rows - 1) * 0.5f - static_cast<float>(row)) * cardStep_.y;
        engine::EnsureRectTransform(card->GetGameObject()).SetAnchoredPosition({x, y});
    }
}

std::vector<UnlockAugmentItem*> UnlockAugment::CardsInUse() const {
    std::vector<UnlockAugmentItem*> cards;
    for (const engine::Ref<UnlockAugmentItem>& used : rewardContainersToRelease_) {
        if (UnlockAugmentItem* const card = used.Get()) {
            cards.push_back(card);
        }
    }
    return cards;
}

// Hides the body only: the cards stay recorded, and CardsInUse still reports them, until the next
// Enable releases them.
void UnlockAugment::TapToContinue() {
    if (engine::GameObject* const container = container_.Get()) {
        container->SetActive(false);
    }
    if (onAugmentsUnlockAnimationFinish_ != nullptr) {
        onAugmentsUnlockAnimationFinish_->RaiseEvent(0);
    }
    // The hint is raised only when the tutorial service exists, its active stage is 3 and the
    // channel is set; the finish event above goes out regardless of the tutorial.
    const TutorialControlService* const tutorial = ServicesContainer::GetService<TutorialControlService>();
    if (tutorial != nullptr && tutorial->ActiveTutorialStage().TutorialStage() == 3 &&
        tutorialEvent_ != nullptr) {
        tutorialEvent_->RaisedEvent(TutorialTriggerCodes::DoubleWeaponHint);
    }
}

} // namespace vexium
