#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/AugmentVariant.h"
#include "data/augments/UnlockAugmentEventTrigger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "popups/unlockaugment/UnlockAugmentItem.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexium {

// The popup that announces the augments the weaponry page has just unlocked: it opens when the
// unlock channel brings a list and reveals one card per augment (its tier's frame, icon and name)
// every 0.3 s of real time, in rows under its centre. A tap closes it, tells the weaponry grids to
// rebuild, and in tutorial stage 3 calls for the hint of the DoubleWeapon step.
class UnlockAugment : public engine::Component {
public:
    static constexpr double kRevealSeconds = 0.3;

    // The channel's listener: shows the popup and starts revealing `e`, dropping the cards of the
    // last opening.
    void Enable(const void* sender, std::vector<AugmentVariant> e);
    // The popup's tap-to-continue control.
    void TapToContinue();

    // The cards shown since the last opening, in the list's order.
    std::vector<UnlockAugmentItem*> CardsInUse() const;

    // Scene set-up: the popup body, the channels, the card frames by tier (Common, Rare, Epic,
    // Legendary), the cards' parent and template, and how the cards stand in rows under it.
    void SetContainer(engine::GameObject& container) { container_ = container; }
    void SetUnlockAugmentEventTrigger(std::shared_ptr<UnlockAugmentEventTrigger> channel) {
        unlockAugmentEventTrigger_ = std::move(channel);
    }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetOnAugmentsUnlockAnimationFinish(std::shared_ptr<IntEventChannelSO> channel) {
        onAugmentsUnlockAnimationFinish_ = std::move(channel);
    }
    void SetTypeSprites(std::array<std::string, 4> sprites) { typeSprites_ = std::move(sprites); }
    void SetCenter(engine::GameObject& center) { center_ = center; }
    void SetRewardTemplate(engine::Prefab rewardTemplate) { rewardTemplate_ = std::move(rewardTemplate); }
    void SetCardLayout(engine::Vector2 step, int perRow) {
        cardStep_ = step;
        cardsPerRow_ = perRow > 0 ? perRow : 1;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine UnlockRoutine(std::vector<AugmentVariant> augments);
    void PlaceCards();
    const std::string& FrameOf(ItemTier tier) const;

    engine::Ref<engine::GameObject> container_;
    std::shared_ptr<UnlockAugmentEventTrigger> unlockAugmentEventTrigger_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> onAugmentsUnlockAnimationFinish_;
    std::array<std::string, 4> typeSprites_;
    engine::Ref<engine::GameObject> center_;
    engine::Prefab rewardTemplate_;
    std::optional<engine::ObjectPool<UnlockAugmentItem>> rewardContainers_;
    std::vector<engine::Ref<UnlockAugmentItem>> rewardContainersToRelease_;
    engine::RoutineHandle unlockRoutine_;
    engine::Vector2 cardStep_{300.0f, 340.0f};
    int cardsPerRow_ = 3;
    bool listening_ = false;
};

} // namespace vexium
