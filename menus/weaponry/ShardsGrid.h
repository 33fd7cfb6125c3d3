#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "menus/weaponry/WeaponryGridLooks.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <functional>
#include <memory>

namespace vexium {

// The shards grid of the weaponry page: every weapon, then every augment, that holds shards, with
// the count; its title shows only over a grid with items. It rebuilds, by shards, on every badge
// raise, when the unlock popup closes and when the tutorial's DoubleWeapon is equipped.
class ShardsGrid : public engine::Component {
public:
    void UpdateUI(const std::function<void()>& callback, int sortOrder);
    // The items made by the last rebuild.
    int ItemsCount() const { return itemsCount_; }

    // Scene set-up.
    void SetShardsTitle(engine::GameObject& title) { shardsTitle_ = title; }
    void SetGridItem(engine::Prefab gridItem) { gridItem_ = std::move(gridItem); }
    void SetPosition(engine::GameObject& position) { position_ = position; }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }
    void SetOnAugmentsUnlockAnimationFinish(std::shared_ptr<IntEventChannelSO> channel) {
        onAugmentsUnlockAnimationFinish_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Rebuild(int value);
    void CycleTutorial(const void* sender, int code);

    engine::Ref<engine::GameObject> shardsTitle_;
    engine::Prefab gridItem_;
    engine::Ref<engine::GameObject> position_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    std::shared_ptr<IntEventChannelSO> onAugmentsUnlockAnimationFinish_;
    int itemsCount_ = 0;
};

} // namespace vexium
