#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/UnlockAugmentEventTrigger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "menus/weaponry/WeaponryGridLooks.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <functional>
#include <memory>

namespace vexium {

// The augments grid of the weaponry page: every unlocked augment out of the equipped weapon's
// slots. Each rebuild first unlocks the locked augments that have received a shard and announces
// them through the unlock popup; it rebuilds again, by level, when that popup closes and when the
// tutorial's DoubleWeapon is equipped.
class AugmentsGrid : public engine::Component {
public:
    void UpdateUI(const std::function<void()>& callback, int sortOrder);

    // Scene set-up.
    void SetShardsTitle(engine::GameObject& title) { shardsTitle_ = title; }
    void SetGridItem(engine::Prefab gridItem) { gridItem_ = std::move(gridItem); }
    void SetPosition(engine::GameObject& position) { position_ = position; }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }
    void SetUnlockAugmentEventTrigger(std::shared_ptr<UnlockAugmentEventTrigger> channel) {
        unlockAugmentEventTrigger_ = std::move(channel);
    }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetOnAugmentsUnlockAnimationFinish(std::shared_ptr<IntEventChannelSO> channel) {
        onAugmentsUnlockAnimationFinish_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUnlockShown(int value);
    void CycleTutorial(const void* sender, int code);

    engine::Ref<engine::GameObject> shardsTitle_;
    engine::Prefab gridItem_;
    engine::Ref<engine::GameObject> position_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
    std::shared_ptr<UnlockAugmentEventTrigger> unlockAugmentEventTrigger_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> onAugmentsUnlockAnimationFinish_;
};

} // namespace vexium
