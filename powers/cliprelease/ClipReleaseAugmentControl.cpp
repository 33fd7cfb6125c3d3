/*
 * Fires a ring of bullets, by chance, when the hero reloads from an empty clip. InitializeAugment
 * has to run before UpdateAugment, because the bullet damage is worked out from the hero it
 * stores. The reload handler then uses the stored damage and chance, and takes the ring's size and
 * offset from the config.
 */
#include "powers/cliprelease/ClipReleaseAugmentControl.h"

#include "core/events/PubSubService.h"
#include "engine/core/World.h"
#include "hero/HeroController.h"
#include "powers/augments/AugmentRules.h"
#include "weapons/CharacterFromEmptyReloadEvent.h"
#include "weapons/Weapon.h"

#include <cmath>
#include <numbers>

namespace vexium {

// Later calls return early and keep the hero found the first time.
void ClipReleaseAugmentControl::InitializeAugment() {
    if (initialized_) {
        return;
    }
    heroController_.Reset(AugmentRules::ActiveHero());
    initialized_ = true;
}

void ClipReleaseAugmentControl::UpdateAugment(int augmentLevel, bool /*containsSynergy*/) {
    const ClipReleaseConfigUnit* const unit =
        AugmentRules::LevelUnit(clipReleaseConfig_->Units(), augmentLevel);
    if (unit == nullptr) {
        return;
    }
    // Rounded down to whole damage: a share of 0.25 of a base of 30 gives 7.5, stored as 7. The
    // base is read only here, so a later change to it counts from the next UpdateAugment.
    bulletDamage_ = static_cast<int>(std::floor(
        unit->damagePercent * static_cast<float>(AugmentRules::AugmentBaseDamage(heroController_.Get()))));
    procChance_ = unit->procChance;
}

void ClipReleaseAugmentControl::ActivateAugment() {
    PubSubService::RegisterListener<CharacterFromEmptyReloadEvent>(
        this, &ClipReleaseAugmentControl::HandleHeroReload);
}

void ClipReleaseAugmentControl::DeactivateAugment() {
    PubSubService::UnregisterListener<CharacterFromEmptyReloadEvent>(
        this, &ClipReleaseAugmentControl::HandleHeroReload);
}

std::vector<engine::Vector2> ClipReleaseAugmentControl::RingDirections(int count) {
    std::vector<engine::Vector2> directions;
    // Also keeps the division below from running with a count of zero.
    if (count <= 0) {
        return directions;
    }
    // Four bullets give steps of 90 degrees: (1, 0), (0, 1), (-1, 0) and (0, -1), up to float
    // rounding.
    const float step = 360.0f / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float radians = step * static_cast<float>(i) * std::numbers::pi_v<float> / 180.0f;
        directions.push_back({std::cos(radians), std::sin(radians)});
    }
    return directions;
}

void ClipReleaseAugmentControl::HandleHeroReload(const CharacterFromEmptyReloadEvent& /*e*/) {
    if (!AugmentRules::ChanceProcs(GetWorld().Rng(), procChance_)) {
        return;
    }
    HeroController* const hero = heroController_.Get();
    if (hero == nullptr || hero->WeaponsContainer().Count() == 0) {
        return;
    }
    // Always the container's first weapon, whichever one raised the reload event.
    Weapon* const weapon = hero->WeaponsContainer().Item(0);
    if (weapon == nullptr) {
        return;
    }
    const engine::Vector2 centre = GetTransform().Position().XY();
    for (const engine::Vector2 direction : RingDirections(clipReleaseConfig_->BulletsAmount())) {
        // Each bullet starts on the ring and flies straight outwards. At an offset of 0.3 the
        // first one appears 0.3 to the right of this object's position.
        weapon->CreateBullet(centre + clipReleaseConfig_->OffsetRadius() * direction, direction,
                             bulletDamage_, AugmentType::None, false);
    }
}

} // namespace vexium
