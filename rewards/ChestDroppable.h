#pragma once

#include "core/channels/EventChestBreak.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "rewards/LootDroppable.h"
#include "weapons/ChestTarget.h"

#include <memory>
#include <utility>

namespace vexium {

// A breakable chest lying in the location. The weapons aim at it before anything else (found on the
// "DroppableTouchable" layer, tagged "Chest") and light its spotlight; a hero projectile that
// touches it breaks it, and what falls out is decided by whoever hears the break. It is never
// collected: it stays until it breaks or the run ends.
class ChestDroppable : public LootDroppable<ChestDroppable, ChestTarget> {
public:
    // Template set-up.
    void SetSpotlightAnimator(engine::Animator& spotlight) { spotlightAnimator_.Reset(&spotlight); }
    void SetChestBreakChannel(std::shared_ptr<EventChestBreak> channel) { chestBreak_ = std::move(channel); }

    void ToggleSpotlight(bool e) override;

protected:
    // Every chest appears without its spotlight.
    void OnEnable() override;
    // A collider tagged "Projectile" or "ProjectileImitation" breaks the chest: the break is
    // announced with the chest's object and the chest goes back to its pool.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Ref<engine::Animator> spotlightAnimator_;
    std::shared_ptr<EventChestBreak> chestBreak_;
};

} // namespace vexium
