/*
 * Sets the hero's zone slow when a collider tagged as the player enters, and on exit clears it
 * only if the hero still carries this zone's value.
 */
#include "hero/SlowPlayer.h"

#include "core/physics/ColliderTags.h"
#include "hero/HeroMovementController.h"

namespace vexium {

namespace {

HeroMovementController* HeroOf(engine::Collider2D& other) {
    if (!other.CompareTag(ColliderTags::Player)) {
        return nullptr;
    }
    return other.GetGameObject().GetComponent<HeroMovementController>();
}

} // namespace

void SlowPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    if (HeroMovementController* const hero = HeroOf(other)) {
        hero->SetZoneCoefficient(currentZoneSlowFactor_);
    }
}

void SlowPlayer::OnTriggerExit2D(engine::Collider2D& other) {
    HeroMovementController* const hero = HeroOf(other);
    if (hero == nullptr) {
        return;
    }
    // Entering passes a percentage but the hero reports a factor, so 30 becomes 1 - 30 / 100 =
    // 0.7. The comparison below is exact, so both sides must come from the same formula.
    const float ownCoefficient = 1.0f - currentZoneSlowFactor_ / 100.0f;
    if (hero->ZoneCoefficient() == ownCoefficient) {
        hero->SetZoneCoefficient(0.0f);
    }
}

} // namespace vexium
